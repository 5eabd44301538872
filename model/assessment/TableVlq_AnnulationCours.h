#pragma once
// Lessons that do not take place on some weeks, and why: at most one row
// per lesson and cause, the weeks of that cause gathered in its set.
// A positive cause is the article number of a teacher absence; it is no
// declared reference, so a cause naming no absence row is kept as it is
// (the stored formats translate it to the absence's ident and back).
#include "model/assessment/CacheTable.h"
#include "model/assessment/TableVlq_Cours.h"

namespace model::assessment {

// The causes this table interprets; any other value counts as cancelled
// but as none of the three kinds.
inline constexpr Integer kCauseAnnulationManuelle = 0;
inline constexpr Integer kCauseAnnulationConseil = -3;

struct TypeAnnulationCours {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Integer CauseAnnulation = 0;  // 0 by hand, > 0 a teacher absence, -3 a class council
  TypeDomaine Domaine;
};
QUORVEL_DECRIRE_RECORD(TypeAnnulationCours, Ident, NumeroCours, CauseAnnulation, Domaine)

class TXiAnnulationCours_Base : public TXiConvention<TypeAnnulationCours> {
 public:
  // The teacher-absence table is only kept: no reference is declared to it.
  TXiAnnulationCours_Base(objectdb::TXiClientServeur_* ATableAbsenceRessource, TXiCours* ATableCours)
      : FTableAbsenceRessource(ATableAbsenceRessource), FTableCours(ATableCours) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCours", FTableCours, false);
  }

  Cardinal NumeroArticleDeCoursEtCauseAnnulation(Cardinal ANumeroCours, Integer ACauseAnnulation) {
    return NumeroArticleDe(FIndexParCoursEtCauseAnnulation, &TypeAnnulationCours::NumeroCours, ANumeroCours,
                           &TypeAnnulationCours::CauseAnnulation, ACauseAnnulation);
  }
  // By cause ascending.
  TCardinalDynArray NumerosArticlesDeCoursNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAnnulationCours::NumeroCours, ANumero);
  }
  std::vector<Integer> NumerosCauseAnnulationsDeCoursNumero(Cardinal ANumero) {
    return ValeursDe(&TypeAnnulationCours::CauseAnnulation, NumerosArticlesDeCoursNumero(ANumero));
  }
  // Ascending article number (no index leads by the cause).
  TCardinalDynArray NumerosArticlesDeCauseAnnulationNumero(Integer ANumero) {
    return NumerosArticlesDe(&TypeAnnulationCours::CauseAnnulation, ANumero);
  }

  objectdb::TXiClientServeur_* TableAbsenceRessource() const { return FTableAbsenceRessource; }
  TIndex IndexParCoursEtCauseAnnulation() const { return FIndexParCoursEtCauseAnnulation; }

 protected:
  objectdb::TXiClientServeur_* FTableAbsenceRessource;  // not owned
  TXiCours* FTableCours;                                // not owned

  TIndex FIndexParCoursEtCauseAnnulation = CreerIndexSuivant(Unique, {u"NumeroCours", u"CauseAnnulation"});  // 2
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  static bool EstManuelle(Integer ACause) { return ACause == kCauseAnnulationManuelle; }
  static bool EstDueAUneAbsence(Integer ACause) { return ACause > 0; }
  static bool EstDueAUnConseil(Integer ACause) { return ACause == kCauseAnnulationConseil; }

  TypeDomaine DomaineDAnnulationCoursNumero(Cardinal ANumeroAnnulation) const {
    return ValeurDe(ANumeroAnnulation, &TypeAnnulationCours::Domaine);
  }
  bool LAnnulationCoursNumeroEstDueAUneAnnulationManuelle(Cardinal ANumeroAnnulation) const {
    const TypeAnnulationCours* r = Lire(ANumeroAnnulation);
    return r && EstManuelle(r->CauseAnnulation);
  }
  bool LAnnulationCoursNumeroEstDueAUneAbsence(Cardinal ANumeroAnnulation) const {
    const TypeAnnulationCours* r = Lire(ANumeroAnnulation);
    return r && EstDueAUneAbsence(r->CauseAnnulation);
  }
  bool LAnnulationCoursNumeroEstDueAUnConseil(Cardinal ANumeroAnnulation) const {
    const TypeAnnulationCours* r = Lire(ANumeroAnnulation);
    return r && EstDueAUnConseil(r->CauseAnnulation);
  }
  // The absence's number for a row due to an absence; else 0.
  Cardinal NumeroAbsenceProfDAnnulationCoursNumero(Cardinal ANumeroAnnulation) const {
    const TypeAnnulationCours* r = Lire(ANumeroAnnulation);
    return r && EstDueAUneAbsence(r->CauseAnnulation) ? static_cast<Cardinal>(r->CauseAnnulation) : 0;
  }

  // The lesson's cancellations meeting the weeks, by cause ascending.
  TCardinalDynArray NumerosArticlesDeCoursSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine);
  bool CoursEstAnnuleSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
    if (const std::optional<bool> r = FSemainesParCours.SeRencontrent(ANumeroCours, ADomaine)) return *r;
    return UneCauseSurDomaine(ANumeroCours, ADomaine, [](Integer) { return true; });
  }
  bool CoursEstAnnuleParAnnulationManuelleSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
    return UneCauseSurDomaine(ANumeroCours, ADomaine, EstManuelle);
  }
  bool CoursEstAnnuleParAbsenceProfesseurSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
    return UneCauseSurDomaine(ANumeroCours, ADomaine, EstDueAUneAbsence);
  }
  bool CoursEstAnnuleParAbsenceProfesseurNumeroSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                                          Cardinal ANoAbsenceProfesseur) {
    return UneCauseSurDomaine(ANumeroCours, ADomaine, [ANoAbsenceProfesseur](Integer c) {
      return EstDueAUneAbsence(c) && static_cast<Cardinal>(c) == ANoAbsenceProfesseur;
    });
  }
  bool CoursEstAnnuleParUnConseilSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) {
    return UneCauseSurDomaine(ANumeroCours, ADomaine, EstDueAUnConseil);
  }
  // The absence that cancels the lesson that week (the smallest); 0 when none.
  Cardinal NumeroAbsenceProfDuCoursNumeroPourLaSemaine(Cardinal ANumeroCours, Cardinal ASemaine);

 private:
  // Asked for every lesson of a timetable and every week.
  TSemainesParNumero<TypeAnnulationCours> FSemainesParCours{this, &TypeAnnulationCours::NumeroCours,
                                                            &TypeAnnulationCours::Domaine};

  // Walks the lesson's rows by cause ascending (index 2), handing those
  // meeting the weeks to AFaire until it answers true; whether it did.
  // Asked for every lesson of a timetable: no list is built.
  template <class F>
  bool PourChaqueAnnulationSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine, F AFaire) {
    TypeAnnulationCours cle{};
    cle.NumeroCours = ANumeroCours;
    const Cardinal nombre = FIndexParCoursEtCauseAnnulation->Count();
    for (Cardinal rang = FIndexParCoursEtCauseAnnulation->RangArticle(&cle, 0, 1); rang <= nombre; ++rang) {
      const Cardinal n = FIndexParCoursEtCauseAnnulation->NumeroDuRang(rang);
      const TypeAnnulationCours& r = *Lire(n);
      if (r.NumeroCours != ANumeroCours) break;
      if (TypeDomaine::SeRencontrent(r.Domaine, ADomaine) && AFaire(n, r)) return true;
    }
    return false;
  }
  template <class P>
  bool UneCauseSurDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine, P APredicat) {
    return PourChaqueAnnulationSurDomaine(ANumeroCours, ADomaine, [&APredicat](Cardinal, const TypeAnnulationCours& r) {
      return APredicat(r.CauseAnnulation);
    });
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAnnulationCours);
