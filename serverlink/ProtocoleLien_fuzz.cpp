// Frame, order header and discovery datagram readers on arbitrary bytes:
// they must refuse or accept without crashing, and never keep more than the
// announced frame.
#include <cstddef>
#include <cstdint>

#include "serverlink/ProtocoleLien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  using namespace serverlink;
  const std::string_view v(reinterpret_cast<const char*>(AData), ATaille);
  static const TCleTrame kCle{u"00112233445566778899AABBCCDDEEFF"};
  for (bool chiffrees : {true, false}) {
    TLecteurTrames l(chiffrees);
    std::string corps;
    // Fed in two pieces, as a socket would.
    l.Ajouter(v.data(), v.size() / 2);
    while (l.Extraire(&kCle, corps)) {
      TypeEnteteOrdre e;
      LireEnteteOrdre(corps, e);
    }
    l.Ajouter(v.data() + v.size() / 2, v.size() - v.size() / 2);
    while (l.Extraire(&kCle, corps)) {
      TypeEnteteOrdre e;
      if (LireEnteteOrdre(corps, e)) {
        TLecteurOctets r(std::string_view(corps).substr(kTailleEnteteOrdre));
        TypeReponseLogin rl;
        LireReponseLogin(r, rl);
      }
    }
  }
  TypeEnteteOrdre e;
  LireEnteteOrdre(v, e);
  TypeServeurIP s;
  if (LireReponseRecherche(v, s) && ConstruireReponseRecherche(s).size() > kTailleMaxDatagramme) __builtin_trap();
  EstRecherche(v);
  TLecteurOctets r(v);
  TypeEnvoiHostServeur a;
  LireAnnonceHost(r, a);
  return 0;
}
