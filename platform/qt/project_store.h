// How a host that keeps the project file lets the property sheet save it,
// so that a save that fails leaves the sheet open with everything in it.
//
// The host gives the window it hands to Properties a child QObject named
// kProjectStoreName. Its property "fileName" (a QString) names the project
// file as the user knows it; "readOnlyReason" (a QString) says why the
// sheet may not save it, empty when it may. Its invokable method
// "store(QString)" stores the object's record: to the project file for an
// empty path, else to the file named; it answers empty text when the
// record is stored, otherwise the reason it is not. The sheet calls it on
// OK with the menu and settings already written back into the object, and
// takes them back out when the store fails.
//
// A host without that object gets the sheet of old: OK closes it, and the
// host stores the object when it saves.
#pragma once

namespace halyard::platform {

inline constexpr char kProjectStoreName[] = "halyardProjectStore";
inline constexpr char kProjectStoreFile[] = "fileName";
inline constexpr char kProjectStoreReadOnly[] = "readOnlyReason";
inline constexpr char kProjectStoreMethod[] = "store";

} // namespace halyard::platform
