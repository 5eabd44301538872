// The year-change cleaning run once on a generated school, with the
// product's local services doing the work the database server does: the old
// year's data is gone, the students stay without their memberships, the
// year's averages are archived, and the base starts its new year.
#include <gtest/gtest.h>

#include "app/OptionsNettoyage.h"
#include "basefiles/NettoyageBase.h"
#include "business/assessment/BaseVlqCourante.h"
#include "business/people/CadreObjetsVlq.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "platform/ContexteProcessus.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace demobase::nettoyage_demo_test {
namespace {

using core::Cardinal;

TEST(NettoyageDemo, TheOldYearIsEmptiedTheStudentsStayAndTheYearMoves) {
  TOptionsDemo o;
  o.Graine = 5;
  o.NombreEleves = 120;
  o.Date = DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  auto base = GenererBaseDemo(o);
  auto& xi = base->Xi();
  services::product::TProxiesServicesLocauxVlq services(&xi, &base->Net());
  xi.SetListeProxies(&services);
  model::queries::TContexteBaseCourante::Recenser(xi);
  business::people::AffecterRangBaseCourante(xi.RangBase());

  const core::TDateTime premiere = xi.ParametresAnnee()->PremiereDate();
  const Cardinal eleves = xi.XiEleve()->NombreArticles();
  ASSERT_GT(xi.XiDevoir()->NombreArticles(), 0u);
  ASSERT_GT(xi.XiAbsenceEleve()->NombreArticles(), 0u);
  ASSERT_GT(xi.XiRelationClasseEleve()->NombreArticles(), 0u);
  auto& options = app::TOptionsNettoyage::Courantes();
  options = {};
  options.CompleterHistorique = true;
  options.PremierJourNouvelleAnnee = premiere + 365;

  EXPECT_TRUE(basefiles::NettoyerBase());

  EXPECT_EQ(xi.XiDevoir()->NombreArticles(), 0u);
  EXPECT_EQ(xi.XiAbsenceEleve()->NombreArticles(), 0u);
  EXPECT_EQ(xi.XiPunition()->NombreArticles(), 0u);
  EXPECT_EQ(xi.XiCours()->NombreArticles(), 0u);
  EXPECT_EQ(xi.XiRelationClasseEleve()->NombreArticles(), 0u);
  EXPECT_EQ(xi.XiEleve()->NombreArticles(), eleves);
  EXPECT_GT(xi.XiHistorique()->NombreArticles(), 0u);
  EXPECT_EQ(xi.ParametresAnnee()->PremiereDate(), premiere + 365);

  xi.SetListeProxies(nullptr);
  model::queries::TContexteBaseCourante::Retirer(xi);
  business::assessment::InstallerBaseVlq({});
  app::TOptionsNettoyage::Reinitialiser();
}

}  // namespace
}  // namespace demobase::nettoyage_demo_test
