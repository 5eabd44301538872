#include "web/pages/THttpDonneesPageCommune.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "core/DictionnaireExtensions.h"
#include "web/pages/HttpDivers.h"
#include "web/protocol/PublicationReglable_test.h"
#include "model/queries/EssaiVisu_test.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace web::pages::t_http_donnees_page_commune_test {
namespace {

using E = webserver::TypeGenreEspace;
using V = TypeHttpVariable;

using web::protocol::test::TPublicationReglable;

class PageCommune : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    FPublies = TPublicationReglable::Enregistrer();
    Racine = Doc.CreerRacine(u"PageCommuneReponse");
  }
  void TearDown() override {
    TPublicationReglable::Retirer();
    THttpDonneesPageCommune::VersionProgramme() = nullptr;
    TFixtureBase::TearDown();
  }
  void Espace(E AGenre, const String& ACouleur) {
    const Cardinal espace = model::schoollife::essai::NoeudPublication(
        TVlqHttpDivers::Table(*Base), 0, u"Espace", static_cast<Cardinal>(AGenre), V::TypeHttpCategorie, {}, 0, true);
    model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), espace, u"Couleur_Texte", 0,
                                               V::TypeHttpColor, ACouleur, 0, true);
  }
  void NommerEtablissement(const String& ANom) {
    model::shared::TypeEtablissement e;
    e.Nom = ANom;
    const Cardinal n = model::queries::essai::Ligne(Base->XiEtablissement(), [&](model::shared::TypeEtablissement& r) { r = e; });
    model::queries::essai::Ligne(Base->XiEtablissementBase(), [&](model::shared::TypeEtablissementBase& b) {
      Base->XiEtablissementBase()->InitialiserArticle(b);
      b.Rang = model::shared::TypeRangEtablissement::Et_Principal;
      b.NumeroEtablissement = n;
    });
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> r;
    for (const auto& n : Racine.Enfants()) r.push_back(platform::U8(n.Nom()));
    return r;
  }
  core::TRef<TPublicationReglable> FPublies;
  platform::DocumentXml Doc;
  TNoeudXml Racine;
};

TEST_F(PageCommune, PublishedSpacesInButtonOrderEachAfterTheYear) {
  NommerEtablissement(u"Lycée <Hugo>");
  Espace(E::Espace_Parent, u"#102030");
  Espace(E::Espace_Eleve, u"#405060");
  FPublies->Publies.Inclure(E::Espace_Eleve);
  FPublies->Publies.Inclure(E::Espace_Parent);
  FPublies->Publies.Inclure(E::Mobile_Parent);
  THttpDonneesPageCommune::VersionProgramme() = [] { return String(u"2010 - 12.0.0.17"); };
  THttpDonneesPageCommune::Page(Racine, {}, essai::ContexteEssai(*Base));
  EXPECT_EQ(Noms(),
            (std::vector<std::string>{"NomEtablissement", "LienSiteQuorvel", "Version", "AnneeScolaire", "PremiereDate",
                                      "BoutonEspace", "AnneeScolaire", "PremiereDate", "BoutonEspace"}));
  const std::string xml = Racine.EnTexteUtf8();
  EXPECT_NE(xml.find("Lycée &lt;Hugo&gt;"), std::string::npos) << xml;
  const auto boutons = Racine.Enfants();
  const std::string parent = boutons[5].EnTexteUtf8(), eleve = boutons[8].EnTexteUtf8();
  EXPECT_NE(parent.find("<Url T=\"3\">parent.html</Url>"), std::string::npos) << parent;
  EXPECT_NE(parent.find("#102030"), std::string::npos) << parent;
  EXPECT_NE(eleve.find("eleve.html"), std::string::npos) << eleve;
  EXPECT_NE(eleve.find("#405060"), std::string::npos) << eleve;
  EXPECT_NE(boutons[4].EnTexteUtf8().find("01/09/2026"), std::string::npos) << boutons[4].EnTexteUtf8();
}

TEST_F(PageCommune, WithNoSpacePublishedOnlyTheNameAndVersion) {
  FPublies->Publies.Inclure(E::Espace_Commun);
  FPublies->Publies.Inclure(E::Mobile_Eleve);
  THttpDonneesPageCommune::Page(Racine, {}, essai::ContexteEssai(*Base));
  EXPECT_EQ(Noms(), (std::vector<std::string>{"NomEtablissement", "LienSiteQuorvel", "Version"}));
}

TEST_F(PageCommune, TeacherAndSchoolLifeComeFirst) {
  for (E e : {E::Espace_Academie, E::Espace_Eleve, E::Espace_Professeur, E::Espace_Etablissement})
    FPublies->Publies.Inclure(e);
  THttpDonneesPageCommune::Page(Racine, {}, essai::ContexteEssai(*Base));
  std::vector<std::string> urls;
  for (const auto& n : Racine.Enfants())
    if (n.Nom() == u"BoutonEspace") urls.push_back(platform::U8(n.Enfants().back().Texte()));
  EXPECT_EQ(urls, (std::vector<std::string>{"professeur.html", "viescolaire.html", "eleve.html", "academie.html"}));
}

// The program's version and the download priority are hooks of the process:
// a reset of the process context removes both.
TEST(CrochetsPagesCommunes, TheVersionAndThePriorityHooksAreGoneAfterAResetOfTheProcessContext) {
  THttpDonneesPageCommune::VersionProgramme() = [] { return String(u"12.0.0.17"); };
  std::vector<Cardinal> priorites;
  InstallerPrioriteTelechargementFichierExterne([&](Cardinal ANumero, Integer) { priorites.push_back(ANumero); });
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(THttpDonneesPageCommune::VersionProgramme());
  String url;
  THttpDivers::GetUrlFichierExterne(nullptr, 4, url);
  EXPECT_TRUE(priorites.empty());
}

}  // namespace
}  // namespace web::pages::t_http_donnees_page_commune_test
