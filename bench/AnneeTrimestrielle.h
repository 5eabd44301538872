#pragma once
// The marking benchmarks' school year: its dates, the standard marking
// periods (built in, not modifiable) and a class "3A" marked by trimester.
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"

namespace bench_lignes {

struct TAnneeTrimestrielle {
  core::Cardinal T1 = 0;      // the first trimester
  core::Cardinal Classe = 0;  // "3A"
};

// The first trimester ends on AFinT1, every other official period on ADerniere.
inline TAnneeTrimestrielle InstallerAnneeTrimestrielle(business::people::TBaseXiVlq& ABase, core::TDateTime APremiere,
                                                       core::TDateTime ADerniere, core::TDateTime AFinT1) {
  namespace a = model::assessment;
  using PO = model::params::TypePeriodeNotationOfficielle;
  auto& annee = *ABase.ParametresAnnee();
  annee.SetPremiereEtDerniereDate(APremiere, ADerniere, true);
  for (PO p : {PO::PremierTrimestre, PO::SecondTrimestre, PO::TroisiemeTrimestre, PO::PremierSemestre,
               PO::SecondSemestre, PO::PeriodeContinue})
    annee.SetDateFinPeriodeNotationOfficielle(p, p == PO::PremierTrimestre ? AFinT1 : ADerniere);
  auto* periodes = ABase.XiPeriodeNotation();
  for (const auto& std : a::kPeriodesStd) {
    const core::Cardinal n = Creer(periodes, [&](a::TypePeriodeNotation& p) {
      p.Libelle = a::TypeChaineCourte20(core::Traduire(std.CleLibelle));
      p.InfosPeriodeNotation = std.Infos;
      p.Modifiable = false;
    });
    periodes->DeclarerPeriodeStd(n, std.Genre);
  }
  TAnneeTrimestrielle r;
  r.T1 = periodes->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  r.Classe = Creer(ABase.XiClasse(), [](a::TypeClasse& c) {
    c.Nom = decltype(c.Nom)(u"3A");
    c.GenreNotation = business::assessment::TypeGenreNotation::Trimestrielle;
  });
  return r;
}

}  // namespace bench_lignes
