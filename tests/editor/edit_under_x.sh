#!/bin/sh
# Drives `halyard edit` on the X display that xvfb-run started, as a person
# at the keyboard would: waits for the property sheet's window, gives it the
# keyboard and sends keys with xdotool.
#
#   edit_under_x.sh HALYARD escape FILE       Escape on the sheet
#   edit_under_x.sh HALYARD add-link FILE     Insert, Enter in the link
#                                             dialog, Enter on the sheet
#   edit_under_x.sh HALYARD copy-paste A B    Ctrl+C in A's sheet, Ctrl+V and
#                                             Enter in B's, then Escape in A's
#   edit_under_x.sh HALYARD swapped-cancel FILE OTHER
#                                             adds a link, links FILE to OTHER,
#                                             Enter, then Cancel and Yes in the
#                                             boxes that follow
#   edit_under_x.sh HALYARD changed-cancel FILE
#                                             the same with a byte added to
#                                             FILE in place instead
#   edit_under_x.sh HALYARD swapped-save-as FILE NEW
#                                             the same, then Save As to NEW
#   edit_under_x.sh HALYARD read-only FILE    adds a link, Enter, Escape,
#                                             Discard, as the user nobody when
#                                             run as root
#   edit_under_x.sh HALYARD read-only-folder DIR/FILE
#                                             the same with DIR read-only;
#                                             then DIR made writable, Retry
#   edit_under_x.sh HALYARD second-edit FILE  a second edit of FILE while the
#                                             first sheet is open
#
# Each program's output goes to NAME.out and NAME.err beside FILE; the
# script answers the exit status of the last program it waited for.
set -u
halyard=$1
scenario=$2
shift 2
unset QT_QPA_PLATFORM

# The visible window of that process whose title is exactly the text.
window_of() {
    tries=0
    while [ $tries -lt 200 ]; do
        for window in $(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$window")" = "$2" ]; then
                echo "$window"
                return 0
            fi
        done
        tries=$((tries + 1))
        sleep 0.05
    done
    echo "no window \"$2\" of process $1" >&2
    return 1
}

# Gives the window the keyboard and sends it the keys.
keys() {
    window=$1
    shift
    tries=0
    while [ "$(xdotool getwindowfocus 2>/dev/null)" != "$window" ] && [ $tries -lt 100 ]; do
        xdotool windowfocus --sync "$window" 2>/dev/null
        tries=$((tries + 1))
        sleep 0.05
    done
    xdotool key --delay 50 "$@"
}

# Adds a link to the open sheet: Insert, then Enter in the link dialog.
add_link() {
    keys "$2" Insert
    dialog=$(window_of "$1" "Add Link") || exit 99
    keys "$dialog" Return
}

# Waits until the clipboard offers the menu format.
clipboard_holds_menu() {
    tries=0
    while [ $tries -lt 200 ]; do
        if xclip -selection clipboard -t TARGETS -o 2>/dev/null | grep -qx SRA_MENU_DATA; then
            return 0
        fi
        tries=$((tries + 1))
        sleep 0.05
    done
    echo "the clipboard never offered SRA_MENU_DATA" >&2
    return 1
}

# Starts `halyard edit FILE` in the background, its process id in
# $started, with a watchdog that ends it after a minute, so that a failed
# step never hangs the run.
watchdogs=""
as_user=""
edit() {
    $as_user "$halyard" edit "$1" >"$1.out" 2>"$1.err" &
    started=$!
    (sleep 60 && kill "$started") >/dev/null 2>&1 &
    watchdogs="$watchdogs $!"
}
trap 'kill $watchdogs 2>/dev/null' EXIT

case $scenario in
escape)
    edit "$1"
    pid=$started
    sheet=$(window_of "$pid" Halyard) || exit 99
    keys "$sheet" Escape
    wait "$pid"
    ;;
add-link)
    edit "$1"
    pid=$started
    sheet=$(window_of "$pid" Halyard) || exit 99
    add_link "$pid" "$sheet"
    keys "$sheet" Return
    wait "$pid"
    ;;
url-meanwhile)
    edit "$1"
    pid=$started
    sheet=$(window_of "$pid" Halyard) || exit 99
    "$halyard" url "$1" 0 https://example.org/meanwhile >url.out 2>url.err &
    url=$!
    sleep 0.5
    kill -0 "$url" 2>/dev/null || { echo "url did not wait for the edit" >&2; exit 98; }
    add_link "$pid" "$sheet"
    keys "$sheet" Return
    wait "$pid" || exit $?
    wait "$url"
    ;;
copy-paste)
    edit "$1"
    first=$started
    firstSheet=$(window_of "$first" Halyard) || exit 99
    keys "$firstSheet" ctrl+c
    clipboard_holds_menu || exit 99
    edit "$2"
    second=$started
    secondSheet=$(window_of "$second" Halyard) || exit 99
    keys "$secondSheet" ctrl+v Return
    wait "$second"
    status=$?
    keys "$firstSheet" Escape
    wait "$first"
    exit $status
    ;;
swapped-cancel | swapped-save-as | changed-cancel)
    edit "$1"
    pid=$started
    sheet=$(window_of "$pid" Halyard) || exit 99
    add_link "$pid" "$sheet"
    if [ "$scenario" = changed-cancel ]; then
        printf x >>"$1"
    else
        ln -sf "$2" "$1"
    fi
    keys "$sheet" Return
    sleep 0.5
    box=$(xdotool getwindowfocus)
    [ "$box" != "$sheet" ] || { echo "no message box after OK" >&2; exit 97; }
    if [ "$scenario" != swapped-save-as ]; then
        keys "$box" Escape
        sleep 0.3
        keys "$(xdotool getwindowfocus)" alt+y
    else
        keys "$box" Tab space
        chooser=$(window_of "$pid" "Save As") || exit 99
        keys "$chooser" ctrl+a
        xdotool type --delay 20 "$PWD/$3"
        keys "$chooser" Return
    fi
    wait "$pid"
    ;;
read-only | read-only-folder)
    if [ "$(id -u)" = 0 ]; then
        # The display's cookie, readable by that user.
        xauth extract "$PWD/display.cookie" "$DISPLAY" && chmod 644 "$PWD/display.cookie"
        as_user="setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_RUNTIME_DIR XAUTHORITY=$PWD/display.cookie"
    fi
    folder=$(dirname "$1")
    : >"$1.out"
    : >"$1.err"
    [ "$scenario" = read-only ] || chmod 555 "$folder"
    edit "$1"
    pid=$started
    sheet=$(window_of "$pid" Halyard) || exit 99
    add_link "$pid" "$sheet"
    keys "$sheet" Return
    sleep 0.3
    if [ "$scenario" = read-only ]; then
        keys "$sheet" Escape
        # The link added is a change: the question, answered Discard (the
        # other of its two buttons).
        sleep 0.3
        box=$(xdotool getwindowfocus)
        [ "$box" != "$sheet" ] || { echo "no question after Escape" >&2; exit 97; }
        keys "$box" Tab space
    else
        box=$(xdotool getwindowfocus)
        [ "$box" != "$sheet" ] || { echo "no message box after OK" >&2; exit 97; }
        chmod 777 "$folder"
        keys "$box" Return
    fi
    wait "$pid"
    ;;
second-edit)
    edit "$1"
    first=$started
    firstSheet=$(window_of "$first" Halyard) || exit 99
    "$halyard" edit "$1" >second.out 2>second.err &
    second=$!
    (sleep 60 && kill "$second") >/dev/null 2>&1 &
    watchdogs="$watchdogs $!"
    waiting=$(window_of "$second" "halyard edit: $1") || exit 99
    keys "$firstSheet" Escape
    wait "$first" || exit $?
    secondSheet=$(window_of "$second" Halyard) || exit 99
    keys "$secondSheet" Escape
    wait "$second"
    ;;
*)
    echo "unknown scenario $scenario" >&2
    exit 2
    ;;
esac
