#include "formats/shared/NetFormattersMultiFichier.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "objectdb/NetBase.h"
#include "platform/PagesCode.h"

namespace formats::shared {

using core::FormaterMessage;
using core::IErreur;
using core::NouvelleErreur;

TRef<IErreur> TNetXiMultiFichierFormatter::LireEnteteFichier() {
  FNbNetDonneesLues = 0;
  return {};
}

TRef<IErreur> TNetXiMultiFichierFormatter::LireNetDonnee(objectdb::TCustomNetDonnee*& ANetDonnee) {
  ANetDonnee = FNetFichier && FNetFichier->GetNombreDonnees() > 0 ? FNetFichier->GetNetDonnee(0) : nullptr;
  if (!ANetDonnee) return {};
  try {
    ANetDonnee->DeserialiserTout(this, core::TFSComplet::Format());
  } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
    if (auto r = e.GetResultat())
      if (auto erreur = core::Interroger<IErreur>(r.Get())) return erreur;
    return NouvelleErreur(e.Message());
  }
  return {};
}

bool TNetXiMultiFichierSansEnteteFormatter::EstConcerneEnLecture(Word ASignature, const String&,
                                                                 core::IFormatter* AFormatter) {
  if (ASignature != 0xFFFF || !AFormatter || !AFormatter->GetStream()) return false;
  core::TStream* flux = AFormatter->GetStream();
  core::TRestaurerPosition restaurer(flux);
  flux->SetPosition(0);
  std::array<uint8_t, 4> debut{};
  if (flux->Read(debut.data(), 4) != 4) return false;
  return std::all_of(debut.begin(), debut.end(), [](uint8_t o) { return o == 0xFF; });
}

TRef<IErreur> TNetXiMultiFichierAvecEnteteFormatter::LireEnteteFichier() {
  if (auto e = TNetXiMultiFichierFormatter::LireEnteteFichier()) return e;
  const String nom = FNetFichier ? FNetFichier->GetNomFichier() : String();
  FEntete = {};
  if (GetStream()->Read(&FEntete, kTailleEnteteMultiFichier) != kTailleEnteteMultiFichier)
    throw objectdb::EExceptionLectureStream(
        TRef<core::IResultat>(NouvelleErreur(FormaterMessage(u"LireEnteteFichier %s : Erreur chargement", {nom}))));
  // A length byte past the field would read the next bytes: cut it.
  const size_t longueur = std::min<size_t>(FEntete.IdentifiantBase[0], sizeof(FEntete.IdentifiantBase) - 1);
  const String identifiant = platform::DecoderPageCode(
      std::string_view(reinterpret_cast<const char*>(FEntete.IdentifiantBase + 1), longueur),
      platform::PageCode::Ansi1252);
  if (identifiant != IdentifiantBaseAttendu())
    return NouvelleErreur(FormaterMessage(u"IdentifiantBase différent dans le fichier %s", {nom}));
  return {};
}

String TNetXiMultiFichierAvecEnteteFormatter::IdentifiantBaseAttendu() {
  if (!FNetFichier || FNetFichier->GetNombreDonnees() == 0) return {};
  auto* base = dynamic_cast<objectdb::TNetBase*>(FNetFichier->GetNetDonnee(0)->NetBase());
  return base ? base->GetIdentifiantBase() : String();
}

}  // namespace formats::shared
