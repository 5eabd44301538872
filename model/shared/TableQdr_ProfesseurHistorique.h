#pragma once
// Former teachers that the multi-year history still names: surname, first
// name and civility. A teacher coming back under those names is found
// accents ignored (TrouverNumeroDeNomEtPrenom).
#include "model/shared/TableQdr_Civilite.h"

namespace model::shared {

struct TypeProfesseurHistorique {
  Cardinal Ident = 0;
  String Nom;
  String Prenom;
  Cardinal NumeroCivilite = 0;
};
QUORVEL_DECRIRE_RECORD(TypeProfesseurHistorique, Ident, Nom, Prenom, NumeroCivilite)

class TXiProfesseurHistorique_Base : public TXiConvention<TypeProfesseurHistorique> {
 public:
  explicit TXiProfesseurHistorique_Base(TXiCivilite* ATableCivilite) : FTableCivilite(ATableCivilite) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCivilite", FTableCivilite, true);
  }
  Cardinal NumeroArticleDeNomEtPrenom(const String& ANom, const String& APrenom) {
    return NumeroArticleDe(FIndexParNomEtPrenom, &TypeProfesseurHistorique::Nom, ANom,
                           &TypeProfesseurHistorique::Prenom, APrenom);
  }
  TCardinalDynArray NumerosArticlesDeCiviliteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProfesseurHistorique::NumeroCivilite, ANumero);
  }
  TIndex IndexParNomEtPrenom() const { return FIndexParNomEtPrenom; }

 protected:
  TXiCivilite* FTableCivilite;  // not owned
  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(Unique, {u"Nom", u"Prenom"});  // 2
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
 public:
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypeProfesseurHistorique{}, 2, AAuxAccentsPre,
                               {NomCherche(&TypeProfesseurHistorique::Nom, ANom),
                                NomCherche(&TypeProfesseurHistorique::Prenom, APrenom)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeProfesseurHistorique);
