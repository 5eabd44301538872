#pragma once
// The system journal in place of the Windows event log: one record per
// event, at the level of its priority. Tests install their own sink.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class NiveauSyslog { Erreur, Avertissement, Information };

// Names the program in every record (openlog); called once at start-up.
void OuvrirSyslog(const std::string& ident);
// Source, title and detail on three lines, as the event log shows them.
void EcrireSyslog(NiveauSyslog niveau, std::u16string_view source, std::u16string_view titre,
                  std::u16string_view detail);
// Replaces syslog(3) (nullptr restores it): receives the syslog priority and the text.
void InstallerSortieSyslog(std::function<void(int, const std::string&)> sortie);

}  // namespace platform
