#pragma once
// The messages of the picture commands.

#include <QString>

namespace publish::messages {

QString pictureTooLarge();                                          // no picture was made
QString pictureNotSaved(const QString& path, const QString& reason);  // the save failed

}  // namespace publish::messages
