/* transition.js, loaded when the menu's animation is "slide": while the
   style sheet fades a sub-menu in, it also moves 12 px into place, up when
   it opens downwards and down when it opens upwards. Closing stays at
   once. Only in the wide layout, and not under reduced motion. */
(function () {
  'use strict';
  var escape = CSS.escape;

  function slideRules(id) {
    var rules = '';
    ['down', 'up'].forEach(function (side) {
      var name = escape(id + '-slide-' + side);
      rules += '@keyframes ' + name + ' { from { transform: translateY(' + (side === 'up' ? '-' : '') + '12px); } }\n#' +
        escape(id) + ' > li.' + escape(id + '-open-' + side) + ' > .' + escape(id + '-submenu') +
        ' { animation: ' + name + ' 0.3s ease; }\n';
    });
    // Outside the style sheet's narrow layout: its media rule that shows an
    // open sub-menu inside the column.
    var selector = '#' + escape(id) + ' .' + escape(id + '-open') + ' .' + escape(id + '-submenu');
    var narrow = '';
    Array.prototype.forEach.call(document.styleSheets, function (sheet) {
      try {
        Array.prototype.forEach.call(sheet.cssRules, function (rule) {
          Array.prototype.forEach.call((rule.media && rule.cssRules) || [], function (inner) {
            if (inner.selectorText === selector) narrow = rule.media.mediaText;
          });
        });
      } catch (error) {
        // another site's sheet
      }
    });
    if (!narrow || narrow.indexOf(',') >= 0) return rules;
    return '@media not ' + (narrow.charAt(0) === '(' ? 'all and ' : '') + narrow + ' {\n' + rules + '}\n';
  }

  function run() {
    // Loaded once per sliding menu; one style serves all.
    if (document.querySelector('style[data-halyard-slide]')) return;
    var ids = Array.prototype.filter.call(document.getElementsByTagName('ul'), function (list) {
      return list.id && list.getAttribute('class') === list.id && list.querySelector(':scope > li > ul.' + escape(list.id + '-submenu'));
    }).map(function (list) { return list.id; });
    if (!ids.length) return;
    var style = document.createElement('style');
    style.setAttribute('data-halyard-slide', '');
    style.textContent = '@media (prefers-reduced-motion: no-preference) {\n' + ids.map(slideRules).join('') + '}\n';
    document.head.appendChild(style);
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run);
  else run();
})();
