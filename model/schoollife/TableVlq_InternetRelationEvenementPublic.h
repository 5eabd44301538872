#pragma once
// The members of an agenda event's audience, each of a kind
// (TableVlq_InternetRelations.h). The tables of the kinds it is given are
// held for callers; the member is checked through the base's genre
// association.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/schoollife/TableVlq_InternetRelations.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

struct TypeInternetRelationEvenementPublic {
  Cardinal Ident = 0;
  Cardinal NumeroInternetEvenement = 0;
  Cardinal NumeroPublic = 0;  // a row of the kind's table
  TypeGenreInternetPublic GenrePublic = TypeGenreInternetPublic::InternetPublic_Classe;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationEvenementPublic, Ident, NumeroInternetEvenement, NumeroPublic, GenrePublic)

struct TDescriptionRelationEvenementPublic {
  using T = TypeInternetRelationEvenementPublic;
  using TTableCible = model::shared::TXiInternetEvenement;
  static constexpr const char16_t* kCible = u"NumeroInternetEvenement";
  static constexpr Cardinal T::*Cible = &T::NumeroInternetEvenement;
};

class TXiInternetRelationEvenementPublic_Base : public TXiInternetRelationPublic_Base<TDescriptionRelationEvenementPublic> {
 public:
  TXiInternetRelationEvenementPublic_Base(model::assessment::TXiClasse* ATableClasse,
                                          model::assessment::TXiGroupe* ATableGroupe,
                                          model::shared::TXiInspecteurPedagogique* ATableInspecteurPedagogique,
                                          model::shared::TXiInternetEvenement* ATableInternetEvenement,
                                          model::shared::TXiPersonnel* ATablePersonnel,
                                          model::shared::TXiProfesseur* ATableProfesseur)
      : TXiInternetRelationPublic_Base(ATableInternetEvenement),
        FTableClasse(ATableClasse),
        FTableGroupe(ATableGroupe),
        FTableInspecteurPedagogique(ATableInspecteurPedagogique),
        FTableInternetEvenement(ATableInternetEvenement),
        FTablePersonnel(ATablePersonnel),
        FTableProfesseur(ATableProfesseur) {}

  Cardinal NumeroArticleDInternetEvenementEtPublic(Cardinal ANumeroInternetEvenement,
                                                   TypeGenreInternetPublic AGenrePublic, Cardinal ANumeroPublic) {
    return NumeroArticleDeCibleEtPublic(ANumeroInternetEvenement, AGenrePublic, ANumeroPublic);
  }
  // An event's audience links, through the first field of index 2.
  TCardinalDynArray NumerosArticlesDInternetEvenementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCibleEtPublic, &T::NumeroInternetEvenement, ANumero);
  }
  TIndex IndexParInternetEvenementEtPublic() const { return FIndexParCibleEtPublic; }
  TIndex IndexParPublicEtInternetEvenement() const { return FIndexParPublicEtCible; }

 protected:
  model::assessment::TXiClasse* FTableClasse;                             // not owned
  model::assessment::TXiGroupe* FTableGroupe;                             // not owned
  model::shared::TXiInspecteurPedagogique* FTableInspecteurPedagogique;  // not owned
  model::shared::TXiInternetEvenement* FTableInternetEvenement;          // not owned
  model::shared::TXiPersonnel* FTablePersonnel;                           // not owned
  model::shared::TXiProfesseur* FTableProfesseur;                         // not owned
};

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
 public:
  using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationEvenementPublic);
