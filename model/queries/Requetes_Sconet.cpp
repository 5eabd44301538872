#include "model/queries/Requetes_Sconet.h"

#include "model/shared/TableQdr_Responsable.h"
#include "platform/Aleatoire.h"

namespace model::queries {

using model::shared::kIdentSconetAucun;

namespace {
constexpr Cardinal kDecalageTranslation = 100000;
}  // namespace

bool TRequetesSconet::EstValideIdentSconet(Cardinal AIdentSconet) { return AIdentSconet < kDecalageTranslation; }

bool TRequetesSconet::NEstPasValoriseIdentSconet(Cardinal AIdentSconet) { return AIdentSconet == kIdentSconetAucun; }

bool TRequetesSconet::EstTranslatedIdentSconet(Cardinal AIdentSconet) {
  return AIdentSconet != kIdentSconetAucun && AIdentSconet >= kDecalageTranslation;
}

Cardinal TRequetesSconet::IdentSconetToTranslatedIdentSconet(Cardinal AIdentSconet) {
  if (AIdentSconet == kIdentSconetAucun || AIdentSconet >= kDecalageTranslation) return AIdentSconet;
  return AIdentSconet + kDecalageTranslation;
}

Cardinal TRequetesSconet::TranslatedIdentSconetToIdentSconet(Cardinal AIdentSconet) {
  if (AIdentSconet == kIdentSconetAucun) return AIdentSconet;
  if (AIdentSconet >= kDecalageTranslation) return AIdentSconet % kDecalageTranslation;
  return AIdentSconet + kDecalageTranslation;
}

bool TRequetesSconet::EstUnIdentSconetDisponiblePourLesResponsables(Cardinal AIdentSconet,
                                                                     Cardinal ANumeroResponsableAIgnorer,
                                                                     bool ADoitEtreValide) const {
  for (Cardinal v = AIdentSconet;; ADoitEtreValide = false) {
    if (NEstPasValoriseIdentSconet(v) || (ADoitEtreValide && !EstValideIdentSconet(v))) return false;
    const Cardinal titulaire = FTableResponsable->NumeroArticleDIdentSconet(v);
    if (titulaire != 0 && titulaire != ANumeroResponsableAIgnorer) return false;
    // The translated form must be free too: it is the value's placeholder.
    const Cardinal traduit = IdentSconetToTranslatedIdentSconet(v);
    if (traduit == v) return true;
    v = traduit;
  }
}

Cardinal TRequetesSconet::DeterminerIdentSconetDisponiblePourLeResponsable(Cardinal ANumeroResponsable,
                                                                           bool& AAttribueParSconet) const {
  AAttribueParSconet = false;
  const auto* r = FTableResponsable->Lire(ANumeroResponsable);
  if (!r) return kIdentSconetAucun;
  if (EstValideIdentSconet(r->IdentSconet)) {
    AAttribueParSconet = true;
    return r->IdentSconet;
  }
  Cardinal candidat = r->IdentSconet;
  if (NEstPasValoriseIdentSconet(candidat))
    candidat = r->Ident;
  else if (EstTranslatedIdentSconet(candidat))
    candidat = TranslatedIdentSconetToIdentSconet(candidat);
  if (EstValideIdentSconet(candidat) &&
      EstUnIdentSconetDisponiblePourLesResponsables(candidat, ANumeroResponsable, true))
    return candidat;
  platform::SourceAleatoire& source = platform::SourceAleatoireCourante();
  for (Cardinal i = 0; i < kDecalageTranslation; ++i) {
    const Cardinal tire = source.Suivant(kDecalageTranslation);
    if (EstUnIdentSconetDisponiblePourLesResponsables(tire, ANumeroResponsable, true)) return tire;
  }
  return kIdentSconetAucun;
}

}  // namespace model::queries
