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

bool TRequetesSconet::EstDisponible(Cardinal AIdentSconet, Cardinal ANumeroAIgnorer, bool ADoitEtreValide,
                                    const TEstPris& AEstPris) {
  for (Cardinal v = AIdentSconet;; ADoitEtreValide = false) {
    if (NEstPasValoriseIdentSconet(v) || (ADoitEtreValide && !EstValideIdentSconet(v))) return false;
    if (AEstPris(v, ANumeroAIgnorer)) return false;
    // The translated form must be free too: it is the value's placeholder.
    const Cardinal traduit = IdentSconetToTranslatedIdentSconet(v);
    if (traduit == v) return true;
    v = traduit;
  }
}

Cardinal TRequetesSconet::DeterminerDisponible(Cardinal AIdentSconet, Cardinal AIdent, Cardinal ANumero,
                                               const TEstPris& AEstPris, bool& AAttribueParSconet) {
  AAttribueParSconet = EstValideIdentSconet(AIdentSconet);
  if (AAttribueParSconet) return AIdentSconet;
  Cardinal candidat = AIdentSconet;
  if (NEstPasValoriseIdentSconet(candidat))
    candidat = AIdent;
  else if (EstTranslatedIdentSconet(candidat))
    candidat = TranslatedIdentSconetToIdentSconet(candidat);
  if (EstValideIdentSconet(candidat) && EstDisponible(candidat, ANumero, true, AEstPris)) return candidat;
  platform::SourceAleatoire& source = platform::SourceAleatoireCourante();
  for (Cardinal i = 0; i < kDecalageTranslation; ++i) {
    const Cardinal tire = source.Suivant(kDecalageTranslation);
    if (EstDisponible(tire, ANumero, true, AEstPris)) return tire;
  }
  return kIdentSconetAucun;
}

bool TRequetesSconet::EstUnIdentSconetDisponiblePourLesResponsables(Cardinal AIdentSconet,
                                                                     Cardinal ANumeroResponsableAIgnorer,
                                                                     bool ADoitEtreValide) const {
  return EstDisponible(AIdentSconet, ANumeroResponsableAIgnorer, ADoitEtreValide, PrisParUnResponsable());
}

Cardinal TRequetesSconet::DeterminerIdentSconetDisponiblePourLeResponsable(Cardinal ANumeroResponsable,
                                                                           bool& AAttribueParSconet) const {
  AAttribueParSconet = false;
  const auto* r = FTableResponsable->Lire(ANumeroResponsable);
  if (!r) return kIdentSconetAucun;
  return DeterminerDisponible(r->IdentSconet, r->Ident, ANumeroResponsable, PrisParUnResponsable(),
                              AAttribueParSconet);
}

TRequetesSconet::TEstPris TRequetesSconet::PrisParUnResponsable() const {
  return [this](Cardinal v, Cardinal AIgnore) {
    const Cardinal titulaire = FTableResponsable->NumeroArticleDIdentSconet(v);
    return titulaire != 0 && titulaire != AIgnore;
  };
}

}  // namespace model::queries
