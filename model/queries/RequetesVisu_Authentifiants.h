#pragma once
// Guardians' logins and passwords as the letters that hand them out print
// them. The clear texts exist for those letters alone: callers never put
// them in a journal, a trace or an error text, and web pages ask with the
// mask set (show cleared, mask used). Holds the login queries, owns nothing.
#include "model/queries/Requetes_Authentifiant.h"

namespace model::queries {

class TRequetesVisuAuthentifiants : public objectdb::TRequetesXi {
 public:
  using TypeAuthentifiant = model::shared::TypeAuthentifiant;

  explicit TRequetesVisuAuthentifiants(TRequetesAuthentifiant* ARequetesAuthentifiant)
      : FRequetesAuthentifiant(ARequetesAuthentifiant) {}

  // The clear login when AAfficher, else "*****" (whether or not there is one).
  static String StrLoginDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AAfficher);
  String StrLoginDeResponsable(Cardinal ANumeroResponsable, bool AAfficher);
  static String StrLoginEnClairDeResponsable(const TypeAuthentifiant& AAuthentifiant);
  String StrLoginEnClairDeResponsable(Cardinal ANumeroResponsable);
  // "*****" when AUtiliserMasque and the row asks to mask it, else the clear password.
  static String StrMotDePasseDeResponsable(const TypeAuthentifiant& AAuthentifiant, bool AUtiliserMasque);
  String StrMotDePasseDeResponsable(Cardinal ANumeroResponsable, bool AUtiliserMasque);
  String StrLoginENTDeResponsable(Cardinal ANumeroResponsable, bool AAfficher);
  String StrLoginENTEnClairDeResponsable(Cardinal ANumeroResponsable);
  String StrLoginCASEnClairDeResponsable(Cardinal ANumeroResponsable);

 private:
  TRequetesAuthentifiant* FRequetesAuthentifiant;  // not owned
};

}  // namespace model::queries
