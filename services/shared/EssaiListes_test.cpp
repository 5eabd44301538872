// The bodies of the lists' services fixture, compiled once per test binary.
#include "services/shared/EssaiListes_test.h"

#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_Zone.h"

namespace services::shared::essai {

TEssaiListes::TEssaiListes() {
  Persister(Net, Base.get(), Base->XiProvenance(), u"Provenance");
  Persister(Net, Base.get(), Base->XiRegimeEleve(), u"RegimeEleve");
  Persister(Net, Base.get(), Base->XiRegimeSortie(), u"RegimeSortie");
  Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
  Persister(Net, Base.get(), Base->XiStatutEleve(), u"StatutEleve");
  Persister(Net, Base.get(), Base->XiSujetDeStage(), u"SujetDeStage");
  Persister(Net, Base.get(), Base->XiZone(), u"Zone");
  Persister(Net, Base.get(), Base->XiStatsPageInternet(), u"StatsPageInternet");
  Persister(Net, Base.get(), Base->XiEtablissement(), u"Etablissement");
  Provenances = CreerService<TServiceProvenance>(&Liste, Base.get(), &Net).Get();
  Regimes = CreerService<TServiceRegimeEleve>(&Liste, Base.get(), &Net).Get();
  RegimesSortie = CreerService<TServiceRegimeSortie>(&Liste, Base.get(), &Net).Get();
  Statuts = CreerService<TServiceStatut>(&Liste, Base.get(), &Net).Get();
  StatutsEleve = CreerService<TServiceStatutEleve>(&Liste, Base.get(), &Net).Get();
  Sujets = CreerService<TServiceSujetDeStage>(&Liste, Base.get(), &Net).Get();
  Villes = CreerService<TServiceVille>(&Liste, Base.get(), &Net).Get();
  Zones = CreerService<TServiceZone>(&Liste, Base.get(), &Net).Get();
  Stats = CreerService<TServiceStatsPageInternet>(&Liste, Base.get(), &Net).Get();
}

}  // namespace services::shared::essai
