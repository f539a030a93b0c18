/* transition.js: loaded by the page head when the menu's animation is
   "slide". It adds a style sheet of its own in which a sub-menu, while the
   menu's style sheet fades it in, also moves a short way into its place:
   up from below when it opens downwards, down from above when it opens
   upwards, over the same 0.3 s as the fade. Closing stays as the style
   sheet has it: the sub-menu disappears at once. The slide applies to the
   wide layout only (the narrow layout shows sub-menus inside the column,
   without a fade) and not at all when the visitor asks for reduced motion. */
(function () {
  'use strict';
  var DISTANCE = '12px';
  var DURATION = '0.3s';
  var escapeCss = window.CSS && CSS.escape ? CSS.escape : function (text) { return text; };

  function onReady(run) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run);
    else run();
  }

  // The ids of the menu bars: lists whose id equals their class and whose
  // items hold lists of class "ID-submenu".
  function findMenuIds() {
    return Array.prototype.filter.call(document.getElementsByTagName('ul'), function (list) {
      var id = list.id;
      return id && list.getAttribute('class') === id && Array.prototype.some.call(list.children, function (li) {
        return Array.prototype.some.call(li.children, function (child) {
          return child.tagName === 'UL' && child.classList.contains(id + '-submenu');
        });
      });
    }).map(function (list) { return list.id; });
  }

  // The condition of the style sheet's narrow layout: the media rule that
  // shows the open sub-menu inside the column.
  function narrowLayoutQuery(id) {
    var selector = '#' + escapeCss(id) + ' .' + escapeCss(id + '-open') + ' .' + escapeCss(id + '-submenu');
    for (var s = 0; s < document.styleSheets.length; s++) {
      var rules;
      try {
        rules = document.styleSheets[s].cssRules;
      } catch (error) {
        continue; // another site's sheet
      }
      for (var r = 0; r < rules.length; r++) {
        var inner = rules[r].media && rules[r].cssRules;
        for (var i = 0; inner && i < inner.length; i++)
          if (inner[i].selectorText === selector) return rules[r].media.mediaText;
      }
    }
    return '';
  }

  function slideRules(id) {
    var menu = '#' + escapeCss(id);
    var submenu = '.' + escapeCss(id + '-submenu');
    var rules = '';
    [['down', DISTANCE], ['up', '-' + DISTANCE]].forEach(function (side) {
      var name = escapeCss(id + '-slide-' + side[0]);
      rules += '@keyframes ' + name + ' { from { transform: translateY(' + side[1] + '); } }\n' +
        menu + ' > li.' + escapeCss(id + '-open-' + side[0]) + ' > ' + submenu +
        ' { animation: ' + name + ' ' + DURATION + ' ease; }\n';
    });
    var narrow = narrowLayoutQuery(id);
    if (!narrow || narrow.indexOf(',') >= 0) return rules;
    return '@media not ' + (narrow.charAt(0) === '(' ? 'all and ' : '') + narrow + ' {\n' + rules + '}\n';
  }

  onReady(function () {
    // A page with several sliding menus loads this file once per menu.
    if (document.querySelector('style[data-halyard-slide]')) return;
    var rules = findMenuIds().map(slideRules).join('');
    if (!rules) return;
    var style = document.createElement('style');
    style.setAttribute('data-halyard-slide', '');
    style.textContent = '@media (prefers-reduced-motion: no-preference) {\n' + rules + '}\n';
    document.head.appendChild(style);
  });
})();
