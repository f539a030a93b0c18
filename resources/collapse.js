/* collapse.js: loaded by the page head of every page that holds the menu.
   It finds every menu bar of the page by its structure and adds what the
   menu's own ready script leaves out, without changing how a sub-menu
   looks: the state of each main link for screen readers, keyboard control,
   a first tap on a touch screen that opens instead of following, closing on
   a click outside, on the focus leaving the bar and on a change of layout,
   sub-menu links that navigate although the menu opens on click, and the
   mark of the link to the page shown. Sub-menus open and close only through
   the classes that the style sheet and the ready script use ("ID-open" with
   "ID-open-up" or "ID-open-down"). Plain DOM calls only, so that it works
   whatever jQuery the page has.

   Whether a menu opens on hover or on click is learnt from the ready script
   itself: when the pointer enters a main item, a hover menu rewrites the
   item's classes and a click menu does not; while no pointer has entered
   yet, a click on a main item that rewrites them tells a click menu too. */
(function () {
  'use strict';
  // A page with several menus loads this file once per menu; one copy serves all.
  if (window.halyardCollapse) return;
  window.halyardCollapse = true;

  var KEY_ALIASES = { ' ': 'Space', Spacebar: 'Space', Down: 'ArrowDown', Up: 'ArrowUp', Left: 'ArrowLeft', Right: 'ArrowRight', Esc: 'Escape' };
  var escapeCss = window.CSS && CSS.escape ? CSS.escape : function (text) { return text; };

  var menus = [];
  var entryOfItem = new WeakMap(); // main <li> -> { menu, item }
  var observer = new MutationObserver(function (records) { noteClassChanges(records, false); });
  var watch = null; // { li, written }: the item whose classes an event in progress may rewrite
  var pointer = { type: '', list: null, item: null, wasOpen: false }; // the last pointerdown
  var clickInProgress = null;
  var hoverInProgress = false;

  function onReady(run) {
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', run);
    else run();
  }

  function childrenOf(element, tagName, className) {
    return Array.prototype.filter.call(element.children, function (child) {
      return child.tagName === tagName && (!className || child.classList.contains(className));
    });
  }

  // A menu bar is a list whose id equals its class and whose items hold
  // lists of class "ID-submenu".
  function findMenus() {
    var found = [];
    Array.prototype.forEach.call(document.getElementsByTagName('ul'), function (list) {
      var id = list.id;
      if (!id || list.getAttribute('class') !== id) return;
      var items = childrenOf(list, 'LI').map(function (li) {
        var submenu = childrenOf(li, 'UL', id + '-submenu')[0] || null;
        return { li: li, link: childrenOf(li, 'A')[0], submenu: submenu, links: submenu ? submenuLinks(submenu) : [] };
      }).filter(function (item) { return item.link; });
      if (items.some(function (item) { return item.submenu; }))
        found.push({ list: list, id: id, items: items, mode: 'unknown' });
    });
    return found;
  }

  function submenuLinks(submenu) {
    return childrenOf(submenu, 'LI').map(function (li) { return childrenOf(li, 'A')[0]; }).filter(Boolean);
  }

  // The menu and main item (null over the bar's own padding) that hold node.
  function locate(node) {
    for (var i = 0; i < menus.length; i++) {
      var menu = menus[i];
      if (!node || !menu.list.contains(node)) continue;
      if (node === menu.list) return { menu: menu, item: null };
      while (node.parentNode !== menu.list) node = node.parentNode;
      var entry = entryOfItem.get(node);
      return { menu: menu, item: entry ? entry.item : null };
    }
    return null;
  }

  function isOpen(menu, item) {
    return item.li.classList.contains(menu.id + '-open');
  }

  // The side rule of the ready script: up when there is no more room below
  // the item than above it.
  function opensUp(li) {
    var height = window.innerHeight || document.documentElement.clientHeight;
    var top = li.getBoundingClientRect().top;
    return height - top - li.offsetHeight <= top;
  }

  function setOpen(menu, item, open) {
    var classes = item.li.classList;
    noteClassChanges(observer.takeRecords(), false);
    classes.remove(menu.id + '-open', menu.id + '-open-up', menu.id + '-open-down');
    if (open) classes.add(menu.id + '-open', menu.id + (opensUp(item.li) ? '-open-up' : '-open-down'));
    noteClassChanges(observer.takeRecords(), true);
  }

  function openOnly(menu, item) {
    menu.items.forEach(function (other) {
      if (other !== item && isOpen(menu, other)) setOpen(menu, other, false);
    });
    if (!isOpen(menu, item)) setOpen(menu, item, true);
  }

  function closeAll(menu) {
    menu.items.forEach(function (item) {
      if (isOpen(menu, item)) setOpen(menu, item, false);
    });
  }

  // Keeps aria-expanded in step with the item's classes, whoever changed
  // them, and notes whether the ready script rewrote the watched item.
  function noteClassChanges(records, ours) {
    records.forEach(function (record) {
      var entry = entryOfItem.get(record.target);
      if (!entry) return;
      if (!ours && watch && watch.li === record.target) watch.written = true;
      if (entry.item.submenu) entry.item.link.setAttribute('aria-expanded', String(isOpen(entry.menu, entry.item)));
    });
  }

  function startWatching(li) {
    watch = { li: li, written: false };
  }

  function stopWatching() {
    noteClassChanges(observer.takeRecords(), false);
    var written = Boolean(watch && watch.written);
    watch = null;
    return written;
  }

  function uniqueId(base) {
    var id = base;
    for (var n = 2; document.getElementById(id); n++) id = base + '-' + n;
    return id;
  }

  function prepare(menu) {
    menu.items.forEach(function (item, index) {
      entryOfItem.set(item.li, { menu: menu, item: item });
      observer.observe(item.li, { attributes: true, attributeFilter: ['class'] });
      if (item.submenu) {
        if (!item.submenu.id) item.submenu.id = uniqueId(menu.id + '-submenu-' + (index + 1));
        item.link.setAttribute('aria-haspopup', 'true');
        item.link.setAttribute('aria-controls', item.submenu.id);
        item.link.setAttribute('aria-expanded', String(isOpen(menu, item)));
      }
      (item.submenu ? item.links : [item.link]).forEach(function (link) {
        link.addEventListener('click', function (event) { onLinkClick(menu, event); });
      });
    });
    Array.prototype.forEach.call(menu.list.querySelectorAll('.main-icon, .sub-icon'), function (icon) {
      icon.setAttribute('aria-hidden', 'true');
    });
    markCurrentPage(menu);
    menu.list.addEventListener('keydown', function (event) { onKeyDown(menu, event); });
    menu.list.addEventListener('focusout', function () {
      // Wait for the focus to land; a press inside the bar is the pointer's business.
      setTimeout(function () {
        if (!menu.list.contains(document.activeElement) && pointer.list !== menu.list) closeAll(menu);
      }, 0);
    });
    var narrow = narrowLayoutQuery(menu.id);
    if (narrow) onMediaChange(narrow, function () { closeAll(menu); });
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

  function onMediaChange(query, handler) {
    var list = window.matchMedia(query);
    if (list.addEventListener) list.addEventListener('change', handler);
    else list.addListener(handler);
  }

  // The link to the page shown; the hash counts only when the link has one.
  function markCurrentPage(menu) {
    Array.prototype.forEach.call(menu.list.getElementsByTagName('a'), function (link) {
      var href = link.getAttribute('href');
      var shown = link.href.indexOf('#') < 0 ? location.href.split('#')[0] : location.href;
      if (href !== null && href !== '' && href !== '#' && link.href === shown) link.setAttribute('aria-current', 'page');
      else if (link.getAttribute('aria-current') === 'page') link.removeAttribute('aria-current');
    });
  }

  function focusMainLink(menu, item, step) {
    var index = menu.items.indexOf(item) + step;
    var count = menu.items.length;
    closeAll(menu);
    menu.items[(index + count) % count].link.focus();
  }

  // Opens a sub-menu from the keyboard. The style sheet fades every property
  // of the sub-menu's links, their visibility included, so a link would stay
  // hidden, out of reach of the focus, for the first frame; that fade is
  // ended at once (the sub-menu's own fade still shows).
  function openForKeyboard(menu, item) {
    openOnly(menu, item);
    item.links.forEach(function (link) {
      if (!link.getAnimations) return;
      link.getAnimations().forEach(function (animation) {
        if (animation.transitionProperty === 'visibility') animation.finish();
      });
    });
  }

  function onKeyDown(menu, event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    var found = locate(event.target);
    if (!found || !found.item) return;
    var item = found.item;
    var key = KEY_ALIASES[event.key] || event.key;
    var onMain = event.target === item.link;
    var position = item.links.indexOf(event.target);
    if (!onMain && position < 0) return;
    var count = item.links.length;
    var handled = true;
    if (key === 'ArrowLeft' || key === 'ArrowRight') {
      focusMainLink(menu, item, key === 'ArrowLeft' ? -1 : 1);
    } else if (key === 'Escape' && (!onMain || isOpen(menu, item))) {
      setOpen(menu, item, false);
      item.link.focus();
    } else if (onMain && item.submenu && (key === 'Enter' || key === 'Space')) {
      if (isOpen(menu, item)) setOpen(menu, item, false);
      else openForKeyboard(menu, item);
    } else if (onMain && item.submenu && (key === 'ArrowDown' || key === 'ArrowUp')) {
      openForKeyboard(menu, item);
      item.links[key === 'ArrowDown' ? 0 : count - 1].focus();
    } else if (!onMain && (key === 'ArrowDown' || key === 'ArrowUp')) {
      item.links[(position + (key === 'ArrowDown' ? 1 : count - 1)) % count].focus();
    } else {
      handled = false;
    }
    if (handled) event.preventDefault();
  }

  // A click on a link that leads somewhere. A click menu's ready script
  // cancels every click that reaches a main item; stopping the click here
  // lets the browser follow the link as usual, modifier keys included. A
  // link opened in the background leaves the sub-menu open for the next.
  function onLinkClick(menu, event) {
    if (menu.mode !== 'click') return;
    event.stopPropagation();
    if (!(event.ctrlKey || event.metaKey || event.shiftKey)) closeAll(menu);
  }

  // Follows a link whose click the ready script cancelled before the menu's
  // way of opening was known (a keyboard user's first Enter on a sub-menu link).
  function follow(link, event) {
    var modified = event.ctrlKey || event.metaKey || event.shiftKey;
    var target = modified ? '_blank' : link.target || '_self';
    if (target === '_self') location.assign(link.href);
    else window.open(link.href, target);
  }

  function onPointerDown(event) {
    var found = locate(event.target);
    menus.forEach(function (menu) {
      if (!found || found.menu !== menu) closeAll(menu);
    });
    pointer = {
      type: event.pointerType,
      list: found ? found.menu.list : null,
      item: found ? found.item : null,
      wasOpen: Boolean(found && found.item && isOpen(found.menu, found.item)),
    };
  }

  function onMouseOverCapture(event) {
    hoverInProgress = false;
    var found = locate(event.target);
    if (!found || !found.item || (event.relatedTarget && found.item.li.contains(event.relatedTarget))) return;
    hoverInProgress = found;
    startWatching(found.item.li);
  }

  function onMouseOverDone() {
    if (!hoverInProgress) return;
    hoverInProgress.menu.mode = stopWatching() ? 'hover' : 'click';
    hoverInProgress = false;
  }

  function onClickCapture(event) {
    clickInProgress = null;
    watch = null;
    var found = locate(event.target);
    if (!found || !found.item) return;
    var menu = found.menu;
    var item = found.item;
    var inSubmenu = Boolean(item.submenu && item.submenu.contains(event.target));
    var link = event.target.closest('a');
    var click = {
      menu: menu,
      item: item,
      // On the main item itself, not in its sub-menu: the click that opens it.
      opener: Boolean(item.submenu) && !inSubmenu,
      wasOpen: isOpen(menu, item),
      link: link && (inSubmenu || (!item.submenu && link === item.link)) ? link : null,
      preventedBefore: event.defaultPrevented,
      watched: menu.mode === 'unknown',
      openAfter: false,
    };
    clickInProgress = click;
    if (click.watched) startWatching(item.li);
    // A first tap on a hover menu's item opens it instead of following its link.
    if (click.opener && menu.mode !== 'click' && pointer.type === 'touch' && pointer.item === item && !pointer.wasOpen) {
      event.preventDefault();
      click.openAfter = true;
    }
  }

  function onClickDone(event) {
    var click = clickInProgress;
    clickInProgress = null;
    if (!click) return;
    var menu = click.menu;
    if (click.watched && stopWatching()) menu.mode = 'click';
    if (menu.mode === 'click') {
      if (click.opener && click.wasOpen) {
        setOpen(menu, click.item, false); // the second click on an open item closes it
      } else if (click.watched && click.link && event.defaultPrevented && !click.preventedBefore) {
        closeAll(menu);
        follow(click.link, event);
      }
    } else if (click.openAfter && !isOpen(menu, click.item)) {
      openOnly(menu, click.item);
    }
  }

  onReady(function () {
    menus = findMenus();
    if (!menus.length) return;
    menus.forEach(prepare);
    // Capture listeners on the document run before the ready script's
    // handlers on the main items, the bubbling ones after them.
    document.addEventListener('pointerdown', onPointerDown, true);
    document.addEventListener('keydown', function () { pointer.list = null; }, true);
    document.addEventListener('mouseover', onMouseOverCapture, true);
    document.addEventListener('mouseover', onMouseOverDone, false);
    document.addEventListener('click', onClickCapture, true);
    document.addEventListener('click', onClickDone, false);
    window.addEventListener('hashchange', function () { menus.forEach(markCurrentPage); });
    onMediaChange('(orientation: portrait)', function () { menus.forEach(closeAll); });
    // Reduced motion: sub-menus appear and disappear at once, without the fade.
    var style = document.createElement('style');
    style.textContent = '@media (prefers-reduced-motion: reduce) {\n' + menus.map(function (menu) {
      return '#' + escapeCss(menu.id) + ' .' + escapeCss(menu.id + '-submenu') + ' { transition: none; }\n';
    }).join('') + '}\n';
    document.head.appendChild(style);
  });
})();
