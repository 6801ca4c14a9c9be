#pragma once
// The two steps that bring task progress into the progress record before it is stored or sent.

class UserData;

class TaskProgressSave {
public:
    // Copy the progress into the record before storing: once the daily reply has been handled, the
    // first three general missions go to TaskProgress1 to TaskProgress3 and every daily event's
    // progress (a marker included) to its own slot. Before the reply nothing is copied, so that
    // the stored daily progress is not overwritten by the empty lists of a start-up.
    static void CopyTaskProgressIntoRecord(UserData& record);
    // Going to the background in a run: the theme's missions are kept in their theme slots (not in
    // the mine, which keeps no missions).
    static void SaveThemeMissionsBeforePause();
};
