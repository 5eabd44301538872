#pragma once
// What the graphs' tests share: the French module, a journal double and a product base's year
// (1 September 2010 to 4 July 2011; trimesters end on 1 December and 15
// March, the first semester on 1 February) with its six built-in periods.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/DictionnaireExtensions.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/InterfacesApplication.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/EssaiLigne_test.h"
#include "platform/Horloge.h"

namespace print::graphs::essai {

inline core::TDateTime Jour(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

inline const core::TDateTime kPremiere = Jour(2010, 9, 1), kFinT1 = Jour(2010, 12, 1), kFinT2 = Jour(2011, 3, 15),
                             kFinS1 = Jour(2011, 2, 1), kDerniere = Jour(2011, 7, 4);

// The French module of the source tree as the program's language module.
using core::essai::TModuleFrancais;

// Gathers the details of the journal events while it lives.
class TJournalEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournalEssai() : core::TObjetInterfacable(false) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(core::IJournauxEvenements::IID,
                                                             static_cast<core::IJournauxEvenements*>(this));
  }
  ~TJournalEssai() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID); }
  void AjouterEvenement(core::StringView, core::StringView, core::Integer, core::StringView ADetail,
                        core::StringView) override {
    Details.emplace_back(ADetail);
  }
  std::filesystem::path NomFichierJournal(core::Integer) override { return {}; }
  std::string ContenuJournal(core::Integer) override { return {}; }
  std::vector<core::String> Details;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// The week grid, the year and its period ends, and the built-in periods
// (their numbers in the order of the standard list).
inline std::vector<core::Cardinal> PreparerAnnee(model::queries::TBaseXiVlq& ABase) {
  using PO = model::params::TypePeriodeNotationOfficielle;
  auto& grille = *ABase.ParametresGrille();
  grille.Initialiser();
  grille.InitialiserJoursOuvres(grille.JoursOuvres());
  auto& annee = *ABase.ParametresAnnee();
  annee.SetPremiereEtDerniereDate(kPremiere, kDerniere, true);
  const std::pair<PO, core::TDateTime> fins[] = {{PO::PremierTrimestre, kFinT1},   {PO::SecondTrimestre, kFinT2},
                                                 {PO::TroisiemeTrimestre, kDerniere}, {PO::PremierSemestre, kFinS1},
                                                 {PO::SecondSemestre, kDerniere},  {PO::PeriodeContinue, kDerniere}};
  for (const auto& fin : fins) annee.SetDateFinPeriodeNotationOfficielle(fin.first, fin.second);
  auto* periodes = ABase.XiPeriodeNotation();
  std::vector<core::Cardinal> numeros;
  for (const auto& std : model::assessment::kPeriodesStd) {
    const core::Cardinal n = model::queries::essai::Ligne(periodes, [&](model::assessment::TypePeriodeNotation& p) {
      p.Libelle = model::assessment::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
    numeros.push_back(n);
  }
  return numeros;
}

}  // namespace print::graphs::essai
