#include "model/queries/RequetesVisu_Authentifiants.h"

namespace model::queries {

namespace {
const char16_t* const kMasque = u"*****";
}  // namespace

String TRequetesVisuAuthentifiants::StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AAfficher) {
  return AAfficher ? StrLoginEnClairDeResponsable(AAuthentifiant) : String(kMasque);
}

String TRequetesVisuAuthentifiants::StrLoginDeResponsable(Cardinal ANumeroResponsable, bool AAfficher) {
  if (!AAfficher) return kMasque;
  return StrLoginDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumeroResponsable), true);
}

String TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant) {
  return core::LoginCrypteVersChaine(AAuthentifiant.Login);
}

String TRequetesVisuAuthentifiants::StrLoginEnClairDeResponsable(Cardinal ANumeroResponsable) {
  return StrLoginEnClairDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumeroResponsable));
}

String TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant,
                                                               bool AUtiliserMasque) {
  if (AUtiliserMasque && AAuthentifiant.MasquerMDP) return kMasque;
  return core::MotDePasseCrypteVersChaine(AAuthentifiant.MotDePasse);
}

String TRequetesVisuAuthentifiants::StrMotDePasseDeResponsable(Cardinal ANumeroResponsable, bool AUtiliserMasque) {
  return StrMotDePasseDeResponsable(FRequetesAuthentifiant->GetAuthentifiantDeResponsable(ANumeroResponsable),
                                    AUtiliserMasque);
}

String TRequetesVisuAuthentifiants::StrLoginENTDeResponsable(Cardinal ANumeroResponsable, bool AAfficher) {
  return AAfficher ? StrLoginENTEnClairDeResponsable(ANumeroResponsable) : String(kMasque);
}

String TRequetesVisuAuthentifiants::StrLoginENTEnClairDeResponsable(Cardinal ANumeroResponsable) {
  return core::LoginCrypteVersChaine(FRequetesAuthentifiant->GetLoginENTDeResponsable(ANumeroResponsable));
}

String TRequetesVisuAuthentifiants::StrLoginCASEnClairDeResponsable(Cardinal ANumeroResponsable) {
  return core::LoginCrypteVersChaine(FRequetesAuthentifiant->GetLoginCASDeResponsable(ANumeroResponsable));
}

}  // namespace model::queries
