#pragma once
// The writes of the class table: creation (the level from the name's first
// character, created when missing; the grading-period relations; the
// history of a past-year class of that name taken over), the changes of
// name, level, grading kind, council dates, exam, stream, guidance dates and
// publication flags, and the deletion with everything that hangs on a class
// (its history kept under a past-year class of its name).
//
// The transactional operations roll everything back on any failure,
// cascades included. The plain setters check modifiability (the empty class
// is refused), read, set one field and write back.
//
// ModifierNiveauTableau deletes, for each class, the guidance rows of its
// students over the dates and changes the level in one transaction: a level
// change that fails keeps the guidance rows. ModifierDateConseil refuses a
// rank outside 1 to 3 ("Modification impossible") before writing anything.
#include <functional>

#include "model/contracts/Contrats.h"
#include "model/params/Type_GenreNotation.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::String;
using core::TRef;

class TServiceClasse;

// The follow-ups of a level or grading-kind change that belong to other
// work: each does nothing until that work installs it, and a failure inside
// one is let go (it never undoes the change).
struct TCrochetsClasse {
  std::function<void(TServiceClasse& AService, Cardinal AClasse, Cardinal AAncienNiveau, Cardinal ANouveauNiveau)>
      ActualiserRelationsNiveauMetaMatiereDeClasse;
  std::function<void(TServiceClasse& AService, Cardinal AClasse, model::params::TypeGenreNotation AAncien,
                     model::params::TypeGenreNotation ANouveau)>
      ActualiserGenreNotationDeClasse;
};
// Installed at start-up (or by tests); an empty member does nothing.
TCrochetsClasse& CrochetsClasse();

class TServiceClasse : public TServiceVlqDe<model::contracts::IServiceClasse> {
 public:
  using TServiceVlqDe<model::contracts::IServiceClasse>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;
  using TGenre = model::contracts::TypeGenreNotation;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeClasse& AClasse, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroClasse, const model::contracts::TypeClasse& AClasse,
                                               bool ATenterDeRestaurer) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroClasse, const String& ANom) override;
  // Modifiability is not checked; the current level changes nothing.
  [[nodiscard]] TRef<core::IResultat> ModifierNiveau(Cardinal ANumeroClasse, Cardinal ANumeroNiveau) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNiveauTableau(const TNumeros& ATableauClasses, Cardinal ANumeroNiveau,
                                                            TDateTime ADateDebut, TDateTime ADateFin, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProfPrincipal(Cardinal ANumeroClasse, Cardinal ANumeroProfPrincipal) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProfPrincipal2(Cardinal ANumeroClasse, Cardinal ANumeroProfPrincipal) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGenreNotation(Cardinal ANumeroClasse, TGenre AGenreNotation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGenreNotationTableau(const TNumeros& ATableauClasses, TGenre AGenreNotation,
                                                                   TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateConseil(Cardinal ANumeroClasse, TDateTime ADateConseil, Cardinal ARangDate,
                                                          bool ADateClotureVS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAttributBulletinPersonnalise(Cardinal ANumeroClasse, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierExamenScolaire(Cardinal ANumeroClasse, Cardinal ANumeroExamenScolaire) override;
  [[nodiscard]] TRef<core::IResultat> ModifierExamenScolaireTableau(const TNumeros& ATableauClasses, Cardinal ANumeroExamenScolaire,
                                                                    TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierFiliere(Cardinal ANumeroClasse, Cardinal ANumeroFiliere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierFiliereTableau(const TNumeros& ATableauClasses, Cardinal ANumeroFiliere,
                                                             TOption AOption) override;
  // ADate 1.0 gives each selected date its default, 2.0 only to those
  // still 0; any other value is stored as it is.
  [[nodiscard]] TRef<core::IResultat> ModifierDatesSaisieOrientations(Cardinal ANumeroClasse,
                                                                      model::contracts::TypeListeDates* AListeDates,
                                                                      TDateTime ADate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDatesSaisieOrientationsTableau(const TNumeros& ATableauClasses, TDateTime ADate,
                                                                             model::contracts::TypeListeDates* AListeDates,
                                                                             TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierSaisieOrientations(Cardinal ANumeroClasse,
                                                                        const model::contracts::TypeListePublier& AListePublier,
                                                                        bool APublier) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierSaisieOrientationsTableau(
      const TNumeros& ATableauClasses, const model::contracts::TypeListePublier& AListePublier, bool APublier,
      TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAttributRelevePersonnalise(Cardinal ANumeroClasse, bool AValeur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAttributRelevePersonnaliseTableau(const TNumeros& ATableauClasses, bool AValeur,
                                                                                TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierBrevet(Cardinal ANumeroClasse, bool APublierBrevet) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierBrevetTableau(const TNumeros& ATableauClasses, bool APublierBrevet,
                                                                   TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDatePublierBrevet(Cardinal ANumeroClasse, TDateTime ADate) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDatePublierBrevetTableau(const TNumeros& ATableauClasses, TDateTime ADate,
                                                                       TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierCompetence(Cardinal ANumeroClasse, bool APublierCompetence) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaquetteReleve(Cardinal ANumeroClasse, Cardinal ANumeroMaquetteReleve) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroClasse) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauClasses, TOption AOption) override;

 private:
  model::assessment::TXiClasse& Table() const;
  // The history of the past-year class of that name (accents and case
  // ignored) goes to the class, and the past-year class goes.
  void TenterDeRestaurerClasse(Cardinal AClasse, const String& ANom);
  // The pillar rows of the level's default level-pillar pairs that still
  // exist and that the class lacks.
  void CreerRelationsClassePilierParDefaut(Cardinal AClasse, Cardinal ANiveau);
  template <class F>
  [[nodiscard]] TRef<core::IResultat> Setter(Cardinal ANumeroClasse, F&& AChanger);
};

}  // namespace services::product
