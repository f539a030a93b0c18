/* transition.js: loaded by the page head when the menu slides its sub-menus
   open; the place for the transition helpers of that animation. It defines
   nothing yet and leaves the page untouched. */
(function () {
})();
