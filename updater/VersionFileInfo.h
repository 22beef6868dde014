#pragma once

#include <QString>

// The record of the version that the update service serves, filled from its answer, and the
// file that receives the body of the current answer.
struct VersionFileInfo {
    QString cFileName; // name of the downloaded update file
    QString cMD5;      // digest of the update file as served
    QString cMessage;  // message as served; kept, never shown
    QString cURL;      // address of the update file as served
    QString cVersion;  // newest version as served, the exact text between its tags
    QString localFile; // path of the file that receives the current answer body
    double nVersion = 0;
};
