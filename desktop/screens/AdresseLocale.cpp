#include "desktop/screens/AdresseLocale.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "app/Application.h"
#include "platform/Texte.h"

namespace desktop::screens {

core::String PremiereAdresseIPLocale() {
  ifaddrs* liste = nullptr;
  core::String r = u"127.0.0.1";
  if (getifaddrs(&liste) != 0) return r;
  for (ifaddrs* i = liste; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    char texte[INET_ADDRSTRLEN] = {};
    const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    if (inet_ntop(AF_INET, &a->sin_addr, texte, sizeof texte)) {
      r = platform::U16(texte);
      break;
    }
  }
  freeifaddrs(liste);
  return r;
}

core::String AdresseAnnoncee(const core::String& AAdresseEcoute) {
  if (AAdresseEcoute.empty() || AAdresseEcoute == u"0.0.0.0") return PremiereAdresseIPLocale();
  return AAdresseEcoute;
}

core::String AdresseAnnonceeDuProgramme() {
  const auto* a = app::GetApplicationServeurHttp();
  return a ? AdresseAnnoncee(a->AdresseEcoute()) : core::String(u"127.0.0.1");
}

}  // namespace desktop::screens
