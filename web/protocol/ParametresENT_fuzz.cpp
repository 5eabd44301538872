// Feeds arbitrary settings files to the ENT and CAS settings: whatever the
// section holds, reading must not fail, and what is then written must read
// back to the same values after a trip through the file's text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/protocol/ParametresENT.h"

namespace {

class TPersistanceMemoire : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  TPersistanceMemoire() : core::TObjetInterfacable(true) {}
  platform::NoeudXml GetNodeRoot() override { return FDocument.Racine(); }
  bool EcrireFichier() override { return true; }
  platform::DocumentXml FDocument;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IPersistanceParametresApplicatif>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

using G = web::protocol::TypeGenreRessourceENTSvcW;

// The XML reader drops text made of blanks only, so such a text reads back
// empty: the comparison takes them as empty.
std::u16string Texte(const std::u16string& s) {
  return s.find_first_not_of(u" \t\r\n") == std::u16string::npos ? std::u16string() : s;
}

// Every value the interface gives, as one comparable text.
std::u16string Valeurs(web::protocol::TParametresENT& p) {
  auto b = [](bool v) { return std::u16string(v ? u"1" : u"0"); };
  auto m = [](const core::TypeMotDePasseCrypte& v) { return core::MotDePasseCrypteVersHexa(v); };
  std::u16string r = b(p.GetActivationCAS()) + b(p.GetAutorisesAccesDirectAuxEspaces()) + b(p.GetActivationLogCAS()) +
                     b(p.GetActivationLogCASEchecUniquement()) + m(p.GetMotDePasseCAS()) +
                     b(p.GetDesactivationCryptageCAS()) + b(p.GetActivationENT()) + b(p.GetLogTotalWS()) +
                     m(p.GetMotDePasseENT());
  for (const auto& s : {p.GetPortPriveWS(), p.GetIPProduit(), p.GetPortProduit(), p.GetIPPubliqueWS(),
                        p.GetPortPubliqueWS(), p.GetIPEntranteENT(), p.GetLoginENT()})
    r += u"|" + Texte(s);
  for (const auto& s : p.GetIPProxyCASAutorisees()) r += u"|ip:" + Texte(s);
  for (G g : {G::GRE_Professeur, G::GRE_Parent, G::GRE_Eleve})
    r += b(p.GetPublicationRessourceENT(g)) + u":" + platform::U16(std::to_string(p.GetTypeIdentifiantRessourceENT(g)));
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  auto lue = core::CreerRef<TPersistanceMemoire>();
  if (!lue->FDocument.ChargerUtf8(std::string_view(reinterpret_cast<const char*>(data), size)).Ok) return 0;
  if (lue->FDocument.Racine().EstNul()) return 0;
  auto p = core::CreerRef<web::protocol::TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(lue));
  p->EcrireParametres();
  auto relue = core::CreerRef<TPersistanceMemoire>();
  if (!relue->FDocument.ChargerUtf8(lue->FDocument.EnTexteUtf8(false, true)).Ok) std::abort();
  auto q = core::CreerRef<web::protocol::TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(relue));
  if (Valeurs(*p) != Valeurs(*q)) std::abort();
  return 0;
}
