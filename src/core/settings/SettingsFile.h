#pragma once

#include <functional>
#include <string>

class TiXmlDocument;

// Reads one of the program's settings files (at most kSettingsFileLimit
// bytes) and hands the document to read. A file that cannot be read is given
// to rewrite to be written anew; a damaged one is kept as path + ".bak"
// first, and when that copy cannot be made the file is left alone and false
// returned. Log lines start with logName and fileName ("Config File
// HealthSetting.xml ..."). Returns what read or rewrite returned.
bool LoadSettingsFile(const std::string& path, const char* logName, const std::string& fileName,
                      const std::function<bool(const TiXmlDocument&)>& read,
                      const std::function<bool()>& rewrite);
