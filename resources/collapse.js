/* collapse.js: loaded by the page head of every page that holds the menu;
   the place for the menu's collapsing and expanding helpers. It defines
   nothing yet and leaves the page untouched. */
(function () {
})();
