/* collapse.js adds to each menu bar of the page what its ready script
   leaves out: screen-reader states and a landmark, keys, clicks and taps,
   hover intent, closing, sub-menus inside the room they are seen in,
   right-to-left bars, forced colours, links in a click menu, the page
   shown. It works through the classes the ready script uses, and
   learns its mode: a hover menu's script rewrites them on entering. */
(function () {
  'use strict';
  // Loaded once per menu; one copy serves all.
  if (window.halyardCollapse) return;
  window.halyardCollapse = true;

  var REST_MS = 300; // hover intent: a rest this long on a neighbour opens it
  var escapeCss = CSS.escape;
  var reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
  var each = function (list, run) { Array.prototype.forEach.call(list, run); };

  var menus = [];
  var itemOf = new WeakMap(); // main <li> -> item
  var observer = new MutationObserver(function (records) { noteClassChanges(records, false); });
  var watch = null; // { li, written }: the item an event in progress may rewrite
  var pointer = {}; // the last pointerdown: { type, list, item }
  var pointerType = ''; // of the latest pointer event
  var mouseAt = null; // the latest mouse position
  var aim = null; // { item, timer }: the mouse heading for item's sub-menu
  var clickInProgress = null;
  var hoverInProgress = null;
  var keepingFocus = false; // the focus moves to a main link as its sub-menu closes

  function childrenOf(element, tagName, className) {
    return Array.prototype.filter.call(element.children, function (child) {
      return child.tagName === tagName && (!className || child.classList.contains(className));
    });
  }

  // A bar: a list whose id is its class, with "ID-submenu" lists.
  function findMenus() {
    each(document.getElementsByTagName('ul'), function (list) {
      var id = list.id;
      if (!id || list.getAttribute('class') !== id) return;
      var menu = { list: list, id: id, mode: 'unknown' };
      menu.items = childrenOf(list, 'LI').map(function (li) {
        var submenu = childrenOf(li, 'UL', id + '-submenu')[0];
        var links = submenu ? childrenOf(submenu, 'LI').map(function (sub) { return childrenOf(sub, 'A')[0]; }).filter(Boolean) : [];
        return { menu: menu, id: id, li: li, link: childrenOf(li, 'A')[0], submenu: submenu, links: links };
      }).filter(function (item) { return item.link; });
      if (menu.items.some(function (item) { return item.submenu; })) menus.push(menu);
    });
  }

  // The menu and main item (or null) holding node.
  function locate(node) {
    for (var i = 0; i < menus.length; i++) {
      var list = menus[i].list;
      if (!node || !list.contains(node)) continue;
      while (node !== list && node.parentNode !== list) node = node.parentNode;
      return { menu: menus[i], item: itemOf.get(node) || null };
    }
    return null;
  }

  function isOpen(item) {
    return item.li.classList.contains(item.id + '-open');
  }

  // What the window shows of the item's nearest scrolling box (or of the
  // window itself, without its scroll bars), in window pixels.
  function roomOf(li) {
    var view = visualViewport;
    var room = { left: 0, top: 0, right: view.width * view.scale, bottom: view.height * view.scale };
    for (var box = li.parentElement; box && box !== document.body && box !== document.documentElement; box = box.parentElement) {
      var style = getComputedStyle(box);
      if (!/auto|scroll|hidden|clip/.test(style.overflowX + style.overflowY)) continue;
      var r = box.getBoundingClientRect();
      var scale = r.width / box.offsetWidth || 1;
      var left = r.left + box.clientLeft * scale;
      var top = r.top + box.clientTop * scale;
      return {
        left: Math.max(room.left, left), top: Math.max(room.top, top),
        right: Math.min(room.right, left + box.clientWidth * scale), bottom: Math.min(room.bottom, top + box.clientHeight * scale),
      };
    }
    return room;
  }

  // The ready script's rule, in the room the item is seen in: up unless
  // there is more room below.
  function opensUp(li) {
    var room = roomOf(li);
    var box = li.getBoundingClientRect();
    return room.bottom - box.bottom <= box.top - room.top;
  }

  // The narrow layout's column, where sub-menus open inside the flow.
  function isStacked(menu) {
    var item = menu.items.filter(function (each) { return each.submenu; })[0];
    return getComputedStyle(item.submenu).position !== 'absolute';
  }

  function setOpen(item, open) {
    var id = item.id;
    noteClassChanges(observer.takeRecords(), false);
    item.li.classList.remove(id + '-open', id + '-open-up', id + '-open-down');
    if (open) item.li.classList.add(id + '-open', id + (opensUp(item.li) ? '-open-up' : '-open-down'));
    noteClassChanges(observer.takeRecords(), true);
  }

  // Closes every open item but keep, of the menus given or of all.
  function closeAllBut(keep, among) {
    (among || menus).forEach(function (menu) {
      menu.items.forEach(function (item) {
        if (item !== keep && isOpen(item)) setOpen(item, false);
      });
    });
  }

  function closeAll(menu) {
    closeAllBut(null, [menu]);
  }

  function openOnly(item) {
    closeAllBut(item, [item.menu]);
    if (!isOpen(item)) setOpen(item, true);
  }

  // Follows the classes, whoever wrote them: a closed sub-menu inert at
  // once (its links fade for 0.2 s); an opened one placed, closing all
  // others. Notes a rewrite of the watched item.
  function noteClassChanges(records, ours) {
    var opened = [];
    records.forEach(function (record) {
      var item = itemOf.get(record.target);
      if (!item) return;
      if (!ours && watch && watch.li === record.target) watch.written = true;
      var open = isOpen(item);
      if (open === item.shown) return;
      item.shown = open;
      if (!item.submenu) return;
      item.link.setAttribute('aria-expanded', open);
      // Closed by the pointer or a script while it held the focus: the
      // focus stays in the menu, on the item's own link.
      if (!open && item.submenu.contains(document.activeElement)) {
        keepingFocus = true;
        item.link.focus({ preventScroll: true });
        keepingFocus = false;
      }
      item.submenu.inert = !open;
      if (open) opened.push(item);
      else unplace(item);
    });
    opened.forEach(function (item) {
      if (!item.shown) return;
      closeAllBut(item);
      place(item);
    });
  }

  // Opens a bubble, centred by the style sheet, to the side with more room
  // in the box it is seen in, and moves it inside that room (narrowed when
  // wider, scrolling when taller) and its arrow back under the item, in the
  // bubble's pixels.
  function place(item) {
    var submenu = item.submenu;
    var classes = item.li.classList;
    var style = getComputedStyle(submenu);
    unplace(item);
    if (style.position !== 'absolute') return; // the narrow layout's column
    var up = opensUp(item.li);
    if (classes.contains(item.id + (up ? '-open-down' : '-open-up'))) setOpen(item, true); // the other side
    var room = roomOf(item.li);
    var width = room.right - room.left;
    // The last item's bubble is centred as every other, also right to left.
    submenu.style.right = 'auto';
    var box = submenu.getBoundingClientRect();
    var scale = box.width / submenu.offsetWidth;
    if (box.width > width) {
      submenu.style.width = width / scale + 'px';
      box = submenu.getBoundingClientRect();
    }
    var shift = box.left < room.left ? room.left - box.left : Math.min(0, room.right - box.right);
    if (shift) submenu.style.marginLeft = parseFloat(style.marginLeft) + shift / scale + 'px';
    var li = item.li.getBoundingClientRect();
    var height = up ? li.top - room.top : room.bottom - li.bottom;
    if (box.height > height + 0.5) {
      var gap = parseFloat(up ? style.paddingBottom : style.paddingTop);
      submenu.style.maxHeight = Math.max(0, height / scale - gap) + 'px';
      submenu.style.overflowY = 'auto';
    }
    var reach = Math.max(0, box.width / 2 - (16 + parseFloat(style.borderTopLeftRadius)) * scale);
    var arrow = Math.max(-reach, Math.min(reach, li.left + li.width / 2 - box.left - shift - box.width / 2));
    if (Math.abs(arrow) >= 0.5) submenu.style.setProperty('--halyard-arrow', arrow / scale + 'px');
  }

  function unplace(item) {
    var style = item.submenu.style;
    style.width = style.marginLeft = style.right = style.maxHeight = style.overflowY = '';
    style.removeProperty('--halyard-arrow');
  }

  // A navigation landmark around the bar: its container when it holds the
  // bar alone, otherwise a new nav element in the bar's place.
  function markLandmark(menu, number) {
    var list = menu.list;
    var around = list.parentElement;
    if (list.closest('nav,[role=navigation]')) return;
    if (around === document.body || around.children.length !== 1) {
      list.before(around = document.createElement('nav'));
      around.append(list);
    } else {
      around.setAttribute('role', 'navigation');
    }
    if (!around.hasAttribute('aria-label')) around.setAttribute('aria-label', 'Site menu' + (number ? ' ' + number : ''));
  }

  // An icon name the icon rules do not know draws nothing: no gap for it.
  function hideBlankIcons(menu) {
    each(menu.list.querySelectorAll('.main-icon, .sub-icon'), function (icon) {
      icon.setAttribute('aria-hidden', 'true');
      if (/^(none|normal|"")$/.test(getComputedStyle(icon, '::before').content)) icon.style.display = 'none';
    });
  }

  function prepare(menu) {
    menu.items.forEach(function (item, index) {
      itemOf.set(item.li, item);
      observer.observe(item.li, { attributes: true, attributeFilter: ['class'] });
      item.shown = isOpen(item);
      var submenu = item.submenu;
      if (submenu) {
        var base = menu.id + '-submenu-' + (index + 1);
        for (var n = 2, id = base; !submenu.id && document.getElementById(id); n++) id = base + '-' + n;
        submenu.id = submenu.id || id;
        item.link.setAttribute('aria-controls', submenu.id);
        item.link.setAttribute('aria-expanded', item.shown);
        submenu.inert = !item.shown;
        if (item.shown) place(item);
      }
      (submenu ? item.links : [item.link]).forEach(function (link) {
        link.addEventListener('click', function (event) { onLinkClick(menu, event); });
      });
    });
    hideBlankIcons(menu);
    markCurrentPage(menu);
    menu.list.addEventListener('keydown', function (event) { onKeyDown(menu, event); });
    menu.list.addEventListener('focusin', function (event) {
      // The keyboard on another main link closes what is open.
      var item = locate(event.target).item;
      if (!pointer.list && !keepingFocus && item && event.target === item.link) closeAllBut(item);
    });
    menu.list.addEventListener('focusout', function () {
      // Once the focus lands; a press in the bar is the pointer's business.
      setTimeout(function () {
        if (!menu.list.contains(document.activeElement) && pointer.list !== menu.list) closeAll(menu);
      }, 0);
    });
    // Crossing the style sheet's narrow layout closes.
    var selector = '#' + escapeCss(menu.id) + ' .' + escapeCss(menu.id + '-open') + ' .' + escapeCss(menu.id + '-submenu');
    each(document.styleSheets, function (sheet) {
      try {
        each(sheet.cssRules, function (rule) {
          each((rule.media && rule.cssRules) || [], function (inner) {
            if (inner.selectorText === selector) onMediaChange(rule.media.mediaText, function () { closeAll(menu); });
          });
        });
      } catch (error) {
        // another site's sheet
      }
    });
  }

  function onMediaChange(query, handler) {
    matchMedia(query).addEventListener('change', handler);
  }

  // The link to the page shown; its hash counts if it has one.
  function markCurrentPage(menu) {
    each(menu.list.getElementsByTagName('a'), function (link) {
      var href = link.getAttribute('href');
      var shown = link.href.indexOf('#') < 0 ? location.href.split('#')[0] : location.href;
      if (href !== null && href !== '' && href !== '#' && link.href === shown) link.setAttribute('aria-current', 'page');
      else if (link.getAttribute('aria-current') === 'page') link.removeAttribute('aria-current');
    });
  }

  function focusMainLink(menu, index) {
    var count = menu.items.length;
    closeAll(menu);
    menu.items[(index + count) % count].link.focus();
  }

  // The links' fade keeps them from the focus for a frame: it ends at once.
  function openForKeyboard(item) {
    openOnly(item);
    item.links.forEach(function (link) {
      link.getAnimations().forEach(function (animation) {
        if (animation.transitionProperty === 'visibility') animation.finish();
      });
    });
  }

  // Arrows, Home, End move; Enter, Space toggle; Escape closes.
  function onKeyDown(menu, event) {
    var item = locate(event.target).item;
    if (!item || event.altKey || event.ctrlKey || event.metaKey) return;
    var key = event.key;
    // Left and right as the bar reads: right to left on such a page.
    if (getComputedStyle(menu.list).direction === 'rtl' && (key === 'ArrowLeft' || key === 'ArrowRight')) key = key === 'ArrowLeft' ? 'ArrowRight' : 'ArrowLeft';
    var onMain = event.target === item.link;
    var links = item.links;
    var position = links.indexOf(event.target);
    var count = links.length;
    var ends = key === 'Home' || key === 'End';
    var first = key === 'Home' || key === 'ArrowDown';
    var vertical = key === 'ArrowDown' || key === 'ArrowUp';
    var toggle = onMain && item.submenu && (key === 'Enter' || key === ' ');
    if (!onMain && position < 0) return;
    if (key === 'ArrowLeft' || key === 'ArrowRight') focusMainLink(menu, menu.items.indexOf(item) + (key === 'ArrowLeft' ? -1 : 1));
    else if (ends && onMain) focusMainLink(menu, first ? 0 : -1);
    else if (ends) links[first ? 0 : count - 1].focus();
    else if (toggle && isOpen(item)) setOpen(item, false);
    else if (key === 'Escape' && (!onMain || isOpen(item))) {
      setOpen(item, false);
      item.link.focus();
    } else if (toggle || (onMain && item.submenu && vertical)) {
      openForKeyboard(item);
      if (vertical) links[first ? 0 : count - 1].focus();
    } else if (!onMain && vertical) links[(position + (first ? 1 : count - 1)) % count].focus();
    else return;
    event.preventDefault();
  }

  // Escape closes whatever is open, however it opened; the menu's own keys
  // have had it first when the focus is in a menu.
  function onEscape(event) {
    if (event.key !== 'Escape' || event.defaultPrevented) return;
    var open = menus.some(function (menu) { return menu.items.some(isOpen); });
    if (!open) return;
    if (aim) endAim(false);
    menus.forEach(closeAll);
    event.preventDefault();
  }

  // The ready script cancels every click reaching a click menu's item; a
  // link's click stops here. A background tab leaves the sub-menu open.
  function onLinkClick(menu, event) {
    if (menu.mode !== 'click') return;
    event.stopPropagation();
    if (!(event.ctrlKey || event.metaKey || event.shiftKey)) closeAll(menu);
  }

  // A link clicked before the mode was known.
  function follow(link, event) {
    var target = event.ctrlKey || event.metaKey || event.shiftKey ? '_blank' : link.target || '_self';
    if (target === '_self') location.assign(link.href);
    else window.open(link.href, target);
  }

  function onPointerDown(event) {
    if (aim) endAim(true);
    var found = locate(event.target) || {};
    menus.forEach(function (menu) {
      if (found.menu !== menu) closeAll(menu);
    });
    pointer = { type: event.pointerType, list: found.menu && found.menu.list, item: found.item };
  }

  function fromTouch(event) {
    var source = event.sourceCapabilities;
    return source ? source.firesTouchEvents : pointerType === 'touch';
  }

  // Kept from the ready script's hover handlers: a tap's made-up mouse
  // events, which re-flow the column under the finger before the click
  // (that opens then); every mouse event over the narrow layout's column,
  // which opens on click alone, as any change there moves the items under
  // the pointer; a mouse heading across a neighbour for a sub-menu;
  // entering an open item, which would restart its slide.
  function onMouseBoundary(event) {
    var found = locate(event.target);
    if (!found) return;
    var item = found.item;
    var enters = event.type === 'mouseover' && item && !item.li.contains(event.relatedTarget);
    var touch = fromTouch(event);
    if (!touch && !aim && event.type === 'mouseout') startAim(item, event);
    if (!touch && aim && enters && item === aim.item) endAim(false);
    if (touch || isStacked(found.menu) || (aim && aim.item.menu === found.menu) || (enters && found.menu.mode === 'hover' && isOpen(item)))
      event.stopPropagation();
  }

  // Hover intent: leaving an open item towards the near edge of its bubble
  // keeps it open until the mouse arrives, turns away or rests; then the
  // menu catches up. Nothing waits otherwise or under reduced motion.
  function startAim(item, event) {
    if (item && item.submenu && item.menu.mode === 'hover' && isOpen(item) && !reducedMotion.matches &&
        !item.li.contains(event.relatedTarget) && heading(item, { x: event.clientX, y: event.clientY })) {
      aim = { item: item };
      rest();
    }
  }

  function heading(item, to) {
    var from = mouseAt;
    if (!from || (from.x === to.x && from.y === to.y) || getComputedStyle(item.submenu).position !== 'absolute') return false;
    var box = item.submenu.getBoundingClientRect();
    var y = item.li.classList.contains(item.id + '-open-up') ? box.bottom : box.top;
    var side = function (ax, ay, bx, by) { return (to.x - bx) * (ay - by) - (ax - bx) * (to.y - by) > 0; };
    var a = side(from.x, from.y, box.left, y);
    return a === side(box.left, y, box.right, y) && a === side(box.right, y, from.x, from.y);
  }

  function rest() {
    clearTimeout(aim.timer);
    aim.timer = setTimeout(function () { endAim(true); }, REST_MS);
  }

  // catchUp: what the ready script would do for the mouse where it is.
  function endAim(catchUp) {
    var item = aim.item;
    clearTimeout(aim.timer);
    aim = null;
    var found = catchUp && mouseAt && locate(document.elementFromPoint(mouseAt.x, mouseAt.y));
    var over = found && found.menu === item.menu ? found.item : null;
    if (!catchUp || over === item) return;
    if (over) openOnly(over);
    else closeAll(item.menu);
  }

  function onMouseMove(event) {
    var at = { x: event.clientX, y: event.clientY };
    if (fromTouch(event) || (mouseAt && at.x === mouseAt.x && at.y === mouseAt.y)) return;
    var inside = aim && aim.item.li.contains(event.target);
    var heads = aim && !inside && heading(aim.item, at);
    mouseAt = at;
    if (heads) rest();
    else if (aim) endAim(!inside);
  }

  function onMouseOverCapture(event) {
    var found = locate(event.target);
    hoverInProgress = found && found.item && !found.item.li.contains(event.relatedTarget) ? found.menu : null;
    if (hoverInProgress) watch = { li: found.item.li };
  }

  function onMouseOverDone() {
    if (hoverInProgress) hoverInProgress.mode = stopWatching() ? 'hover' : 'click';
    hoverInProgress = null;
  }

  function stopWatching() {
    noteClassChanges(observer.takeRecords(), false);
    var written = Boolean(watch && watch.written);
    watch = null;
    return written;
  }

  function onClickCapture(event) {
    clickInProgress = null;
    watch = null;
    var found = locate(event.target);
    var item = found && found.item;
    if (!item) return;
    var inSubmenu = Boolean(item.submenu && item.submenu.contains(event.target));
    var link = event.target.closest('a');
    var click = clickInProgress = {
      item: item,
      opener: Boolean(item.submenu) && !inSubmenu,
      wasOpen: isOpen(item),
      link: link && (inSubmenu || (!item.submenu && link === item.link)) ? link : null,
      preventedBefore: event.defaultPrevented,
      watched: item.menu.mode === 'unknown',
      // the mouse that opened it by hovering, in the wide layout
      hovering: pointer.type === 'mouse' && pointer.item === item && event.detail > 0 && !isStacked(item.menu),
    };
    if (click.watched) watch = { li: item.li };
  }

  function onClickDone(event) {
    var click = clickInProgress;
    clickInProgress = null;
    if (!click) return;
    var menu = click.item.menu;
    if (click.watched && stopWatching()) menu.mode = 'click';
    if (menu.mode === 'click') {
      if (click.opener && click.wasOpen) {
        setOpen(click.item, false); // the second click on an open item closes it
      } else if (click.watched && click.link && event.defaultPrevented && !click.preventedBefore) {
        closeAll(menu);
        follow(click.link, event);
      }
    } else if (click.opener) {
      // A hover menu's main item links to "#": a click, a tap or an
      // activation without a pointer opens or closes its sub-menu, as in a
      // click menu; the mouse that hovers it open keeps it open.
      event.preventDefault();
      if (!click.wasOpen) openOnly(click.item);
      else if (!click.hovering) setOpen(click.item, false);
    }
  }

  // A closed bubble takes no room, so makes no scrolling; the arrow
  // follows its bubble, and a scrolling bubble has none; an icon's gap lies
  // towards its caption, also right to left; forced colours would make the
  // arrow a square over the caption, and mark a focused or hovered link
  // only by a hair beside its frame: a thin frame around each item, and a
  // ring inside a focused or hovered link's border; reduced motion ends the fade.
  function pageRules(menu) {
    var id = '#' + escapeCss(menu.id) + ' ';
    var submenu = '.' + escapeCss(menu.id + '-submenu');
    var arrow = function (side) { return id + (side ? '.' + escapeCss(menu.id + '-open-' + side) + ' ' : '') + submenu + ':after'; };
    var link = id + submenu + '>li>a:';
    var icon = menu.list.querySelector('.main-icon, .sub-icon');
    var gap = icon ? id + '.main-icon,' + id + '.sub-icon{margin-right:0;margin-inline-end:' + getComputedStyle(icon).marginRight + '}' : '';
    return id + '>li:not(.' + escapeCss(menu.id + '-open') + ')>' + submenu + '{width:0;height:0;overflow:hidden}' +
      arrow('') + '{left:calc(50% + var(--halyard-arrow,0px))}' + id + submenu + '[style*=max-height]:after{display:none}' +
      gap + '@media (forced-colors:active){' +
      arrow('') + '{forced-color-adjust:none;border-color:transparent}' +
      arrow('up') + '{border-top-color:CanvasText}' + arrow('down') + '{border-bottom-color:CanvasText}' +
      id + submenu + '>li{outline:1px solid CanvasText}' + link.slice(0, -1) + '{border-color:Canvas}' +
      link + 'focus,' + link + 'hover{outline:2px solid CanvasText;outline-offset:-4px}}' +
      '@media (prefers-reduced-motion:reduce){' + id + submenu + '{transition:none}}\n';
  }

  function start() {
    findMenus();
    if (!menus.length) return;
    var style = document.createElement('style');
    style.textContent = menus.map(pageRules).join('');
    document.head.appendChild(style);
    menus.forEach(prepare);
    menus.forEach(function (menu, index) { markLandmark(menu, menus.length > 1 ? index + 1 : 0); });
    // Window and capturing listeners run before the ready script's.
    var on = function (target, type, listener, capture) { target.addEventListener(type, listener, capture); };
    var notePointer = function (event) { pointerType = event.pointerType; };
    ['pointerover', 'pointerdown', 'pointermove'].forEach(function (type) { on(window, type, notePointer, true); });
    on(window, 'mouseover', onMouseBoundary, true);
    on(window, 'mouseout', onMouseBoundary, true);
    on(document, 'mousemove', onMouseMove, true);
    on(document, 'pointerdown', onPointerDown, true);
    on(document, 'keydown', function () { pointer.list = null; }, true);
    on(document, 'keydown', onEscape, false);
    on(document, 'mouseover', onMouseOverCapture, true);
    on(document, 'mouseover', onMouseOverDone, false);
    on(document, 'click', onClickCapture, true);
    on(document, 'click', onClickDone, false);
    on(window, 'hashchange', function () { menus.forEach(markCurrentPage); });
    on(window, 'resize', function () {
      menus.forEach(function (menu) {
        menu.items.forEach(function (item) { if (item.shown && item.submenu) place(item); });
      });
    });
    onMediaChange('(orientation: portrait)', function () { menus.forEach(closeAll); });
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
