#pragma once
// A product base with the internship services, the tables they write
// stored, and fakes of the services of other work they call: the sent
// letters and SMS, the web statistics, the news audience, the guidance
// rows and the speciality links. Helpers make the rows a test names.
#include <gmock/gmock.h>

#include <string>

#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace sl = model::schoollife;
namespace mc = model::contracts;

// The internship tables and the lists they name, stored under their
// contract names.
void PersisterTablesStages(TCoteVlq& C);

class TEssaiStages : public ::testing::Test {
 protected:
  TEssaiStages();
  ~TEssaiStages() override;

  Cardinal Entreprise(const String& ARaisonSociale = u"Garage");
  Cardinal Offre(Cardinal AEntreprise);
  Cardinal Stage(Cardinal AEntreprise, Cardinal AOffre = 0, Cardinal ASession = 0);
  Cardinal Maitre(Cardinal AEntreprise, const String& ANom, const String& APrenoms = u"Jean");
  Cardinal LienMaitre(Cardinal AStage, Cardinal AMaitre);
  Cardinal LienProfesseur(Cardinal AStage);
  Cardinal Suivi(Cardinal AStage);
  Cardinal Session(Cardinal AType);
  Cardinal Sujet(const String& ALibelle);
  // The calls of the fakes whose journal line begins with APrefixe.
  shared::essai::TJournal Appels(const std::string& APrefixe) const { return Faux.Appels(APrefixe); }

  sl::TXiEntreprise& Entreprises() { return *C.Base->XiEntreprise(); }
  sl::TXiOffreDeStage& Offres() { return *C.Base->XiOffreDeStage(); }
  sl::TXiStage& Stages() { return *C.Base->XiStage(); }
  sl::TXiMaitreDeStage& Maitres() { return *C.Base->XiMaitreDeStage(); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  Cardinal Eleve = 0, Professeur = 0, Classe = 0, Type = 0, SessionParDefaut = 0, SujetParDefaut = 0, Objet = 0;
  // The kinds and numbers the letters' and the SMS' services were told of.
  std::vector<std::pair<int, Cardinal>> Lettres, SMS;
};

}  // namespace services::product::essai
