#pragma once
// The homework diary: per course of the timetable, what was done in class
// over a set of its weeks (the lesson is the course's slot in the first week
// of the set), with an optional category, a visa and a publication flag.
// (course, week set) is the natural key but is not enforced: two entries of
// one course on the same weeks may coexist. Week sets compare as one 64-bit
// number of weeks 1 to 52 (bit n for week n); bit 0 and the bits above 52
// never count, neither in the index nor in the overlap test.
#include "core/Domaine.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/shared/TableQdr_Personnel.h"

namespace model::schoollife {

using core::String;
using core::TDateTime;
using core::TypeDomaine;
using objectdb::TCardinalDynArray;

struct TypeCahierDeTexte {
  Cardinal Ident = 0;
  String Titre;
  String Contenu;                // HTML; line breaks written "<br>"
  Cardinal NumeroCategorie = 0;  // 0: none
  Cardinal NumeroCours = 0;      // never 0
  TDateTime DateVisa = 0;        // 0 while no visa
  Cardinal NumeroPersonnel = 0;  // the staff member recorded on the entry, 0 none
  TypeDomaine Domaine;
  bool Publie = false;
};
QUORVEL_DECRIRE_RECORD(TypeCahierDeTexte, Ident, Titre, Contenu, NumeroCategorie, NumeroCours, DateVisa,
                       NumeroPersonnel, Domaine, Publie)

class TXiCahierDeTexte_Base : public objectdb::TXiConvention<TypeCahierDeTexte> {
 public:
  TXiCahierDeTexte_Base(TXiCategorieCahierDeTexte* ATableCategorieCahierDeTexte,
                        model::assessment::TXiCours* ATableCours, model::shared::TXiPersonnel* ATablePersonnel)
      : FTableCategorieCahierDeTexte(ATableCategorieCahierDeTexte),
        FTableCours(ATableCours),
        FTablePersonnel(ATablePersonnel) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCategorie", FTableCategorieCahierDeTexte, true},
                        {u"NumeroCours", FTableCours, false},
                        {u"NumeroPersonnel", FTablePersonnel, true}});
  }

  // By walking the table.
  TCardinalDynArray NumerosArticlesDeCategorieNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCahierDeTexte::NumeroCategorie, ANumero);
  }
  // By week set, then article number.
  TCardinalDynArray NumerosArticlesDeCoursNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCoursEtDomaine, &TypeCahierDeTexte::NumeroCours, ANumero);
  }
  // By walking the table.
  TCardinalDynArray NumerosArticlesDePersonnelNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCahierDeTexte::NumeroPersonnel, ANumero);
  }

  TIndex IndexParCoursEtDomaine() const { return FIndexParCoursEtDomaine; }

 protected:
  TXiCategorieCahierDeTexte* FTableCategorieCahierDeTexte;  // not owned
  model::assessment::TXiCours* FTableCours;                  // not owned
  model::shared::TXiPersonnel* FTablePersonnel;              // not owned

  TIndex FIndexParCoursEtDomaine = CreerIndexSuivant(NonUnique, {u"NumeroCours", u"Domaine"});  // 2
};

class TXiCahierDeTexte : public TXiCahierDeTexte_Base {
 public:
  using TXiCahierDeTexte_Base::TXiCahierDeTexte_Base;

  // The entry of the course on exactly those weeks (the lowest number among
  // several); an entry that only overlaps them does not count. 0 when none.
  Cardinal NumeroArticleDuCoursDansLeDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
    return NumeroArticleDe(FIndexParCoursEtDomaine, &TypeCahierDeTexte::NumeroCours, ANumeroCours,
                           &TypeCahierDeTexte::Domaine, ADomaine);
  }
  // The entry shares a week with ADomaine; false for a free number.
  bool EstDansLeDomaine(Cardinal ANumero, const TypeDomaine& ADomaine) const {
    const TypeCahierDeTexte* r = Lire(ANumero);
    return r && TypeDomaine::SeRencontrent(r->Domaine, ADomaine);
  }
  TDateTime DateVisa(Cardinal ANumeroCDT) const { return ValeurDe(ANumeroCDT, &TypeCahierDeTexte::DateVisa); }
  Cardinal GetNumeroPersonnel(Cardinal ANumeroCDT) const {
    return ValeurDe(ANumeroCDT, &TypeCahierDeTexte::NumeroPersonnel);
  }
  // The latest visa among the course's entries; 0 when none has one.
  TDateTime DateDernierVisaDuCours(Cardinal ANumeroCours);
  // Some course of the group has an entry, the group's courses asked in the
  // course table's order up to the first that has one.
  bool ExisteCahierDeTexteSaisiePourLeGroupe(Cardinal ANumeroGroupe);
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeCahierDeTexte);
