#pragma once
// Rooms of the school, each on a site. A row of two occurrences or more
// stands for a group of rooms, whose members are in TXiRelationSalles. The
// empty room (empty name) is built in, found or made after a load and
// remembered as NumeroArticleVide: it may be neither changed nor deleted.
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Site.h"

namespace model::shared {

struct TypeSalle {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NombreDOccurences = 0;
  Cardinal Capacite = 0;
  Cardinal NumeroSite = 0;
  Cardinal NumeroSalleGEP = 0;  // the matching national-import room, 0 none
  bool EstExtraite = false;
  String Infos;
  String EmailResponsable;
};
QUORVEL_DECRIRE_RECORD(TypeSalle, Ident, Nom, NombreDOccurences, Capacite, NumeroSite, NumeroSalleGEP, EstExtraite,
                       Infos, EmailResponsable)

class TXiSalle_Base : public TXiConvention<TypeSalle> {
 public:
  TXiSalle_Base(TXiSalleGEP* ATableSalleGEP, TXiSite* ATableSite)
      : FTableSalleGEP(ATableSalleGEP), FTableSite(ATableSite) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroSalleGEP", FTableSalleGEP, true}, {u"NumeroSite", FTableSite, false}});
  }

  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeSalle::Nom, ANom); }
  TCardinalDynArray NumerosArticlesDeSalleGEPNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSalleGEP, &TypeSalle::NumeroSalleGEP, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeSiteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSalle::NumeroSite, ANumero);
  }
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParExtraitEtNom() const { return FIndexParExtraitEtNom; }
  TIndex IndexParSalleGEP() const { return FIndexParSalleGEP; }

 protected:
  TXiSalleGEP* FTableSalleGEP;  // not owned
  TXiSite* FTableSite;          // not owned
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                                // 2
  TIndex FIndexParExtraitEtNom = CreerIndexSuivant(NonUnique, {u"!EstExtraite", u"Nom"});  // 3
  TIndex FIndexParSalleGEP = CreerIndexSuivant(NonUnique, {u"NumeroSalleGEP"});            // 4
};

class TXiSalle : public TAvecNumerosRetenus<TXiSalle_Base, 1> {
 public:
  using TAvecNumerosRetenus::TAvecNumerosRetenus;

  Cardinal NumeroArticleVide() const { return NumeroRetenu(0); }
  void SetNumeroArticleVide(Cardinal ANumero) { RetenirNumero(0, ANumero); }
  bool EstModifiable(Cardinal ANumero) override { return !EstRetenu(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstRetenu(ANumero); }
  // One occurrence, on the main site, no national-import match.
  void InitialiserArticle(TypeSalle& ASalle) override {
    ViderArticle(ASalle);
    ASalle.NombreDOccurences = 1;
    ASalle.NumeroSite = FTableSite ? FTableSite->NumeroSitePrincipal() : 0;
    ASalle.NumeroSalleGEP = 0;
  }

  bool EstUnGroupeDeSalles(Cardinal ANumero) const {
    const TypeSalle* s = Lire(ANumero);
    return s && s->NombreDOccurences >= 2;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSalle);
