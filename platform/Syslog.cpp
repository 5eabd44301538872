#include "platform/Syslog.h"

#include "platform/ContexteProcessus.h"

#include <syslog.h>

#include <mutex>

#include "platform/Texte.h"

namespace platform {

namespace {

std::mutex gVerrou;  // syslog may be written from the service-control side too
std::function<void(int, const std::string&)> gSortie;
std::string gIdent;  // openlog keeps the pointer: the text must outlive it

int Priorite(NiveauSyslog n) {
  switch (n) {
    case NiveauSyslog::Erreur: return LOG_ERR;
    case NiveauSyslog::Avertissement: return LOG_WARNING;
    case NiveauSyslog::Information: return LOG_INFO;
  }
  return LOG_INFO;
}

}  // namespace

void OuvrirSyslog(const std::string& ident) {
  std::lock_guard v(gVerrou);
  gIdent = ident;
  ::openlog(gIdent.c_str(), LOG_PID, LOG_DAEMON);
}

void EcrireSyslog(NiveauSyslog niveau, std::u16string_view source, std::u16string_view titre,
                  std::u16string_view detail) {
  const std::string texte = Utf16VersUtf8(source) + "\n" + Utf16VersUtf8(titre) + "\n" + Utf16VersUtf8(detail);
  std::lock_guard v(gVerrou);
  if (gSortie)
    gSortie(Priorite(niveau), texte);
  else
    ::syslog(Priorite(niveau), "%s", texte.c_str());  // never the text as the format
}

void InstallerSortieSyslog(std::function<void(int, const std::string&)> sortie) {
  std::lock_guard v(gVerrou);
  gSortie = std::move(sortie);
}

namespace {
const EnregistrementEtat GEnregistrement("platform.SortieSyslog", [] { InstallerSortieSyslog(nullptr); });
}  // namespace

}  // namespace platform
