#pragma once
// The members of a news item's audience, each of a kind (a class, a
// teacher, a guardian...), with whether that member has read the item
// (TableVlq_InternetRelations.h). The tables of the kinds are held for
// callers; the member is checked through the base's genre association.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelations.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::schoollife {

struct TypeInternetRelationActualitePublic {
  Cardinal Ident = 0;
  Cardinal NumeroInternetActualite = 0;  // a news item
  Cardinal NumeroPublic = 0;             // a row of the kind's table
  TypeGenreInternetPublic GenrePublic = TypeGenreInternetPublic::InternetPublic_Classe;
  bool ActualiteLu = false;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationActualitePublic, Ident, NumeroInternetActualite, NumeroPublic, GenrePublic,
                       ActualiteLu)

struct TDescriptionRelationActualitePublic {
  using T = TypeInternetRelationActualitePublic;
  using TTableCible = TXiInternetInfosDiverses;
  static constexpr const char16_t* kCible = u"NumeroInternetActualite";
  static constexpr Cardinal T::*Cible = &T::NumeroInternetActualite;
};

class TXiInternetRelationActualitePublic_Base : public TXiInternetRelationPublic_Base<TDescriptionRelationActualitePublic> {
 public:
  TXiInternetRelationActualitePublic_Base(model::assessment::TXiClasse* ATableClasse,
                                          model::assessment::TXiEleve* ATableEleve,
                                          model::assessment::TXiGroupe* ATableGroupe,
                                          model::shared::TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                                          TXiInternetInfosDiverses* ATableInternetInfosDiverses,
                                          TXiMaitreDeStage* ATableMaitreDeStage,
                                          model::shared::TXiPersonnel* ATablePersonnel,
                                          model::shared::TXiProfesseur* ATableProfesseur,
                                          model::shared::TXiResponsable* ATableResponsable)
      : TXiInternetRelationPublic_Base(ATableInternetInfosDiverses),
        FTableClasse(ATableClasse),
        FTableEleve(ATableEleve),
        FTableGroupe(ATableGroupe),
        FTableInspecteurPedagogique(ATableInspecteurPedagogique),
        FTableInternetInfosDiverses(ATableInternetInfosDiverses),
        FTableMaitreDeStage(ATableMaitreDeStage),
        FTablePersonnel(ATablePersonnel),
        FTableProfesseur(ATableProfesseur),
        FTableResponsable(ATableResponsable) {}

  Cardinal NumeroArticleDInternetActualiteEtPublic(Cardinal ANumeroInternetActualite,
                                                   TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic) {
    return NumeroArticleDeCibleEtPublic(ANumeroInternetActualite, AGenrePublic, ANumeroPublic);
  }
  // An item's audience links, through index 5.
  TCardinalDynArray NumerosArticlesDInternetActualiteNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParActualite, &T::NumeroInternetActualite, ANumero);
  }
  TIndex IndexParInternetActualiteEtPublic() const { return FIndexParCibleEtPublic; }
  TIndex IndexParPublicEtInternetActualite() const { return FIndexParPublicEtCible; }
  TIndex IndexParGenrePublic() const { return FIndexParGenrePublic; }
  TIndex IndexParActualite() const { return FIndexParActualite; }

 protected:
  model::assessment::TXiClasse* FTableClasse;                             // not owned
  model::assessment::TXiEleve* FTableEleve;                               // not owned
  model::assessment::TXiGroupe* FTableGroupe;                             // not owned
  model::shared::TXiInspecteurPedagogique* FTableInspecteurPedagogique;  // not owned
  TXiInternetInfosDiverses* FTableInternetInfosDiverses;                 // not owned
  TXiMaitreDeStage* FTableMaitreDeStage;                                 // not owned
  model::shared::TXiPersonnel* FTablePersonnel;                           // not owned
  model::shared::TXiProfesseur* FTableProfesseur;                         // not owned
  model::shared::TXiResponsable* FTableResponsable;                       // not owned
  TIndex FIndexParGenrePublic = CreerIndexSuivant(NonUnique, {u"GenrePublic"});            // 4
  TIndex FIndexParActualite = CreerIndexSuivant(NonUnique, {u"NumeroInternetActualite"});  // 5
};

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
 public:
  using TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationActualitePublic);
