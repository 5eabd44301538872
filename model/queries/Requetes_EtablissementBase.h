#pragma once
// The establishments the base manages (the principal one and the others):
// name, national code, academy, e-mail, status and whether the base came
// from the national import. The argument is a row of the base-establishment
// table unless said otherwise; a missing row gives empty texts, 0, false or
// the public status. Contacts are read through the establishment queries.
// Holds the tables it reads, owns none; main thread only.
#include "model/queries/Requetes_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"

namespace model::queries {

using model::shared::TypeEtablissement;
using model::shared::TypeRangEtablissement;
using model::shared::TypeStatutEtablissement;

class TRequetesEtablissementBase : public objectdb::TRequetesXi {
 public:
  TRequetesEtablissementBase(model::shared::TXiEtablissement* ATableEtablissement,
                             model::shared::TXiEtablissementBase* ATableEtablissementBase,
                             model::shared::TXiCoordonnees* /*ATableCoordonnees*/,
                             TRequetesCoordonnees* /*ARequetesCoordonnees*/,
                             TRequetesEtablissement* ARequetesEtablissement)
      : FTableEtablissement(ATableEtablissement),
        FTableEtablissementBase(ATableEtablissementBase),
        FRequetesEtablissement(ARequetesEtablissement) {}

  // True when the base row and its establishment both exist.
  bool TryGetEtablissement(Cardinal ANumero, TypeEtablissement& AEtablissement) const;
  bool TryGetEtablissement(Cardinal ANumero, Cardinal& ANumeroEtablissement, TypeEtablissement& AEtablissement) const;
  Cardinal NumeroEtablissement(Cardinal ANumero) const;

  // All empty (texts empty, numbers 0) for a missing base row; a new
  // contact row's for a missing establishment.
  TypeCoordonneesEtablissement GetCoordonnees(Cardinal ANumero) const;
  TypeInfosAdresse InfosAdresse(Cardinal ANumero) const;
  TypeInfosTelephoneEtablissement InfosTelephone(Cardinal ANumero) const;
  TypeInfosWeb InfosWeb(Cardinal ANumero) const;

  String NumeroRNE(Cardinal ANumero) const;
  String NumeroRNEDeRang(TypeRangEtablissement ARang) const;
  String RNEPrincipal() const;
  // Of the principal row (the lowest rank present).
  String NomPrincipal() const;
  String AcademiePrincipal() const;
  String EmailPrincipal() const;

  // The first base row, in article order, whose national code is the code,
  // case ignored; 0 when none.
  Cardinal NumeroDeNumeroRNE(const String& ANumeroRNE) const;
  Cardinal NombreEtablissementBaseAvecRNE() const;
  // Exactly one base row, the principal, with national import files dated.
  bool IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB() const;
  bool IlExisteUnEtablissementIssuDeGEPouSTSWEB() const;
  // Also true without a principal row.
  bool LEtablissementPrincipalAUnNumeroRNEVide() const;
  TypeStatutEtablissement StatutEtablissementBase(Cardinal ANumero) const;
  TypeStatutEtablissement StatutEtablissementPrincipal() const;

 private:
  // The base row's establishment number, 0 for a missing base row.
  Cardinal EtablissementDe(Cardinal ANumero) const;
  const TypeEtablissement* LireEtablissement(Cardinal ANumero) const;

  model::shared::TXiEtablissement* FTableEtablissement;          // not owned
  model::shared::TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TRequetesEtablissement* FRequetesEtablissement;                // not owned
};

}  // namespace model::queries
