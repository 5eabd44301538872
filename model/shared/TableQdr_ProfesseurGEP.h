#pragma once
// Teachers of a national import, held as they came: each belongs to an
// establishment of the base, unique there by individual number (names
// need not be unique).
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_EtablissementBase.h"

namespace model::shared {

enum class TypeRessourceProfesseur : Byte { RP_Epp, RP_Local };
QUORVEL_DECRIRE_ENUM(TypeRessourceProfesseur, RP_Epp, RP_Local)

struct TypeProfesseurGEP {
  Cardinal Ident = 0;
  TypeChaineCourte10 NumeroIndividu;
  Cardinal NumeroDiscipline = 0;
  TypeChaineCourte30 Nom;
  TypeChaineCourte16 Prenom;
  TypeChaineCourte5 Abreviation;
  Cardinal Sexe = 0;
  bool Traite = false;
  Cardinal NumeroEtablissementBase = 0;
  TypeRessourceProfesseur TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
  TypeChaineCourte50 Fonction;
};
QUORVEL_DECRIRE_RECORD(TypeProfesseurGEP, Ident, NumeroIndividu, NumeroDiscipline, Nom, Prenom, Abreviation, Sexe,
                       Traite, NumeroEtablissementBase, TypeRessourceProf, Fonction)

class TXiProfesseurGEP_Base : public TXiConvention<TypeProfesseurGEP> {
 public:
  TXiProfesseurGEP_Base(TXiDisciplineGEP* ATableDisciplineGEP, TXiEtablissementBase* ATableEtablissementBase)
      : FTableDisciplineGEP(ATableDisciplineGEP), FTableEtablissementBase(ATableEtablissementBase) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroDiscipline", FTableDisciplineGEP, true},
                        {u"NumeroEtablissementBase", FTableEtablissementBase, false}});
  }

  Cardinal NumeroArticleDEtablissementEtNumeroIndividu(Cardinal ANumeroEtablissementBase,
                                                       const TypeChaineCourte10& ANumeroIndividu) {
    return NumeroArticleDe(FIndexParEtablissementEtNumeroIndividu, &TypeProfesseurGEP::NumeroEtablissementBase,
                           ANumeroEtablissementBase, &TypeProfesseurGEP::NumeroIndividu, ANumeroIndividu);
  }
  // Article order.
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProfesseurGEP::NumeroDiscipline, ANumero);
  }
  // By individual number.
  TCardinalDynArray NumerosArticlesDEtablissementBaseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEtablissementEtNumeroIndividu, &TypeProfesseurGEP::NumeroEtablissementBase,
                             ANumero);
  }
  TIndex IndexParEtablissementNomEtPrenom() const { return FIndexParEtablissementNomEtPrenom; }
  TIndex IndexParEtablissementEtNumeroIndividu() const { return FIndexParEtablissementEtNumeroIndividu; }

 protected:
  TXiDisciplineGEP* FTableDisciplineGEP;          // not owned
  TXiEtablissementBase* FTableEtablissementBase;  // not owned
  TIndex FIndexParEtablissementNomEtPrenom =
      CreerIndexSuivant(NonUnique, {u"NumeroEtablissementBase", u"Nom", u"Prenom"});  // 2
  TIndex FIndexParEtablissementEtNumeroIndividu =
      CreerIndexSuivant(Unique, {u"NumeroEtablissementBase", u"NumeroIndividu"});  // 3
};

class TXiProfesseurGEP : public TXiProfesseurGEP_Base {
 public:
  using TXiProfesseurGEP_Base::TXiProfesseurGEP_Base;

  // No discipline, the principal establishment, a national resource.
  void InitialiserArticle(TypeProfesseurGEP& AProfesseur) override {
    ViderArticle(AProfesseur);
    AProfesseur.NumeroDiscipline = 0;
    AProfesseur.NumeroEtablissementBase = FTableEtablissementBase->NumeroPrincipal();
    AProfesseur.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeProfesseurGEP);
