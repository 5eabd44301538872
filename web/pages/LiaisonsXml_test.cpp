#include "web/pages/LiaisonsXml.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/Xi.h"

namespace web::pages::liaisons_xml_test {
namespace {

using business::people::essai::Ligne;
using G = TypeLiaisonXml;
using objectdb::TXiClientServeur_;

// Gives a row the text in every label-like field it has, and an order from it.
template <class R>
void Remplir(R& r, const String& v) {
  if constexpr (requires { r.Nom; }) r.Nom = decltype(r.Nom)(v);
  if constexpr (requires { r.Libelle; }) r.Libelle = decltype(r.Libelle)(v);
  if constexpr (requires { r.LibelleLong; }) r.LibelleLong = decltype(r.LibelleLong)(v + u"L");
  if constexpr (requires { r.Option1; }) r.Option1 = decltype(r.Option1)(v);
  if constexpr (requires { r.Ordre; }) r.Ordre = v == u"A" ? 1 : 2;
  // Documents are unique by published name.
  if constexpr (requires { r.LienExterne.LibellePublie; }) r.LienExterne.LibellePublie = v;
  // Meals are unique by date and time.
  if constexpr (std::is_same_v<R, model::shared::TypeInternetRepas>) r.Date = v == u"A" ? 1 : 2;
  // Paliers are unique by code, competences and sub-items by their stable identifier.
  if constexpr (std::is_same_v<R, model::shared::TypePalier>) r.Code = v;
  if constexpr (std::is_same_v<R, model::shared::TypeCompetence>) r.IdCompetence = v;
  if constexpr (std::is_same_v<R, model::shared::TypeSousItem>) r.IdSousItem = v;
  // A specialty and an option are linked once.
  if constexpr (std::is_same_v<R, model::schoollife::TypeRelationSpecialiteOption>)
    r.NumeroOption = v == u"A" ? 1 : 2;
  // Services are unique by genre, subject, class, group and teacher.
  if constexpr (std::is_same_v<R, model::assessment::TypeService>)
    r.GenreService = v == u"A" ? model::assessment::TypeGenreService::GS_Matiere
                               : model::assessment::TypeGenreService::GS_SousMatiere;
}

class LiaisonsXml : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Racine = Doc.CreerRacine(u"R");
  }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
  std::optional<essai::TBaseServieEssai> Servie;
};

struct TTable {
  TXiClientServeur_* Table;
  Cardinal Premier;  // the row "B", made first
};
using TCreation = TTable (*)(TBaseXiVlq&);
#define T(A)                                                               \
  [](TBaseXiVlq& b) -> TTable {                                            \
    const Cardinal n = Ligne(b.A(), [](auto& r) { Remplir(r, u"B"); });    \
    Ligne(b.A(), [](auto& r) { Remplir(r, u"A"); });                       \
    return {b.A(), n};                                                     \
  }
// Rows of a student, made first, at two places.
template <class R>
void DeLEleve(R& r, Cardinal AEleve, const String& v) {
  r.NumeroEleve = AEleve;
  if constexpr (requires { r.PlaceDebut; })
    r.PlaceDebut = v == u"A" ? 1 : 2;
  else if constexpr (requires { r.DateRepas; })
    r.DateRepas = v == u"A" ? 1 : 2;
  else if constexpr (requires { r.HeureDepart; })
    r.HeureDepart = v == u"A" ? 1 : 2;
  else
    r.Place = v == u"A" ? 1 : 2;
}
#define TE(A, E)                                                                            \
  [](TBaseXiVlq& b) -> TTable {                                                             \
    const Cardinal e = Ligne(b.XiEleve(), [](auto& r) { r.Nom = decltype(r.Nom)(E); });     \
    const Cardinal n = Ligne(b.A(), [&](auto& r) { DeLEleve(r, e, u"B"); });                \
    Ligne(b.A(), [&](auto& r) { DeLEleve(r, e, u"A"); });                                   \
    return {b.A(), n};                                                                      \
  }

// Each binding: its table, the label of the row "B" and whether its
// position follows an ordering (the row "A" sorts first).
struct TCasLiaison {
  G Genre;
  TCreation Creer;
  const char16_t* Libelle;
  bool Ordonnee;
  bool LibelleExigeLigne = false;
};
const TCasLiaison kCas[] = {
    {G::AbsenceEleve, TE(XiAbsenceEleve, u"Eleve absent"), u"", false},
    {G::AbsenceRepas, TE(XiAbsenceRepas, u"Eleve au repas"), u"", false},
    {G::AppreciationGenerique, T(XiAppreciationGenerique), u"B", false},
    {G::Classe, T(XiClasse), u"B", true},
    {G::ClasseHistorique, T(XiClasseHistorique), u"", false},
    {G::CommentaireOrientation, T(XiCommentaireOrientation), u"B", false},
    {G::Competence, T(XiCompetence), u"", false},
    {G::Discipline, T(XiDiscipline), u"B", true},
    {G::DocumentJoint, T(XiDocumentJoint), u"", false},
    {G::Dossier, T(XiDossier), u"", false},
    {G::Entreprise, T(XiEntreprise), u"", false},
    {G::ElementPilierDeCompetence, T(XiElementPilierDeCompetence), u"", false},
    {G::Eleve, T(XiEleve), u"B", true},
    {G::EtablissementAccueil, T(XiEtablissement), u"B", false},
    {G::Evaluation, T(XiEvaluation), u"", false},
    {G::FamilleGenerique, T(XiFamilleGenerique), u"B", false},
    {G::Groupe, T(XiGroupe), u"B", true},
    {G::InfoMedicale, T(XiInfoMedicale), u"B", true},
    {G::InspecteurPedagogique, T(XiInspecteurPedagogique), u"B", true},
    // News items are unique by title and belong to a category.
    {G::InternetActualite,
     [](TBaseXiVlq& b) -> TTable {
       const Cardinal c = Ligne(b.XiInternetCategorie(), [](auto& r) { Remplir(r, u"C"); });
       const Cardinal n = Ligne(b.XiInternetInfosDiverses(), [c](auto& r) {
         r.NumeroCategorie = c;
         r.Titre = u"B";
       });
       Ligne(b.XiInternetInfosDiverses(), [c](auto& r) {
         r.NumeroCategorie = c;
         r.Titre = u"A";
       });
       return {b.XiInternetInfosDiverses(), n};
     },
     u"", false},
    {G::InternetAliment, T(XiInternetAliment), u"", false},
    {G::InternetCategorie, T(XiInternetCategorie), u"B", true},
    {G::InternetEvenement, T(XiInternetEvenement), u"", false},
    {G::InternetRepas, T(XiInternetRepas), u"", false},
    {G::LieuDossier, T(XiLieuDossier), u"", false},
    {G::MaitreDeStage, T(XiMaitreDeStage), u"", false},
    {G::Matiere, T(XiMatiere), u"B", true},
    {G::Mention, T(XiMention), u"B", true},
    {G::MetaMatiere, T(XiMetaMatiere), u"B-BL", true},
    {G::MotifAbsenceEleve, T(XiMotifAbsenceEleve), u"B", false},
    {G::MotifRetard, T(XiMotifRetard), u"B", false},
    {G::Niveau, T(XiNiveau), u"B", false},
    {G::ObjetDossier, T(XiObjetDossier), u"B", false},
    {G::Option, T(XiOption), u"B", false},
    {G::Orientation, T(XiOrientation), u"B", false},
    {G::OrientationEleve, T(XiOrientationEleve), u"", false},
    {G::Palier, T(XiPalier), u"B", true},
    {G::PassageInfirmerie, TE(XiPassageInfirmerie, u"Eleve a l'infirmerie"), u"", false},
    {G::PeriodeNotation, T(XiPeriodeNotation), u"B", false},
    {G::Personnel, T(XiPersonnel), u"B", true},
    {G::PilierDeCompetence, T(XiPilierDeCompetence), u"B", true},
    {G::Professeur, T(XiProfesseur), u"B", true},
    {G::RelationSpecialiteOption, T(XiRelationSpecialiteOption), u"", false},
    {G::Responsable, T(XiResponsable), u"B", true},
    {G::Retard, TE(XiRetard, u"Eleve en retard"), u"", false},
    {G::Service, T(XiService), u"", false, true},  // the named operation raises
    {G::SousItem, T(XiSousItem), u"", false},
    {G::SousMatiere, T(XiSousMatiere), u"B", true},
    {G::Specialite, T(XiSpecialite), u"B", false},
    {G::Stage, T(XiStage), u"", false},
    // An administrative follow-up names no element; two differ by comment.
    {G::Suivis,
     [](TBaseXiVlq& b) -> TTable {
       const auto suivi = [](const String& v) {
         return [v](model::schoollife::TypeSuiviAbsenceRetard& r) {
           r.GenreSuivi = model::schoollife::TypeGenreSuivi::SuiviAdministratif;
           r.Commentaire = v;
         };
       };
       const Cardinal n = Ligne(b.XiSuiviAbsenceRetard(), suivi(u"B"));
       Ligne(b.XiSuiviAbsenceRetard(), suivi(u"A"));
       return {b.XiSuiviAbsenceRetard(), n};
     },
     u"", false},
    {G::SuiviStage, T(XiSuiviStage), u"", false},
    {G::TypeDeStage, T(XiTypeDeStage), u"", false},
    {G::Punition, T(XiPunition), u"", false},
    {G::NaturePunition, T(XiNaturePunition), u"B", true, true},
    // One row per student (the student, level, meta-subject and service are unique).
    {G::AppreciationAnnuelle,
     [](TBaseXiVlq& b) -> TTable {
       const Cardinal n = Ligne(b.XiAppreciationAnnuelle(), [&](auto& r) {
         r.NumeroEleve = Ligne(b.XiEleve(), [](auto& e) { e.Nom = u"ANNUEL B"; });
       });
       Ligne(b.XiAppreciationAnnuelle(), [&](auto& r) {
         r.NumeroEleve = Ligne(b.XiEleve(), [](auto& e) { e.Nom = u"ANNUEL A"; });
       });
       return {b.XiAppreciationAnnuelle(), n};
     },
     u"", false, true},
    // Two ranks of one place; the label is the text.
    {G::Appreciation,
     [](TBaseXiVlq& b) -> TTable {
       const Cardinal n = Ligne(b.XiAppreciation(), [](auto& r) {
         r.Rang = 2;
         r.Intitule = u"B";
       });
       Ligne(b.XiAppreciation(), [](auto& r) {
         r.Rang = 1;
         r.Intitule = u"A";
       });
       return {b.XiAppreciation(), n};
     },
     u"B", false, true},
    {G::DocJointEtablissement, T(XiDocJointEtablissement), u"", false, true},
};
#undef T
#undef TE

TEST_F(LiaisonsXml, EveryBindingWritesAndReadsItsTablesRows) {
  ASSERT_EQ(std::size(kCas), kNombreLiaisonsXml);
  std::set<const TXiClientServeur_*> tables;
  for (const TCasLiaison& c : kCas) {
    const String nom = DescripteurLiaisonXml(c.Genre).Classe;
    SCOPED_TRACE(std::string(nom.begin(), nom.end()));
    const TTable t = c.Creer(*Base);
    const TLiaisonXmlTable& liaison = LiaisonXml(c.Genre);
    EXPECT_EQ(liaison.GetXiCS(), t.Table);
    tables.insert(t.Table);

    const TNoeudXml n = web::protocol::TXmlDonneesProduit::CreerNoeud(liaison, Racine, u"E", t.Premier, -1,
                                                                 web::protocol::kLibelleCourant, web::protocol::kPositionTable);
    const Cardinal ident = t.Table->NumeroEnIdent(t.Premier);
    ASSERT_NE(ident, 0u);
    EXPECT_EQ(n.AttributOu(u"N", u""), webserver::_THttpChaine::CardinalToString(ident));
    EXPECT_EQ(n.AttributOu(u"L", u"(none)"), *c.Libelle ? String(c.Libelle) : String(u"(none)"));
    EXPECT_EQ(n.AttributOu(u"P", u"-"), c.Ordonnee ? u"2" : u"0");

    Cardinal relu = 0;
    EXPECT_FALSE(web::protocol::TXmlDonneesProduit::GetNumeroNoeud(liaison, relu, n));
    EXPECT_EQ(relu, t.Premier);

    // A number that designates no row: Ident 0, and an empty label unless the row is required.
    const Cardinal absent = t.Premier + 100;
    EXPECT_EQ(liaison.NumeroEnIdent(absent), 0u);
    EXPECT_EQ(liaison.GetPositionTable(absent), 0);
    if (c.LibelleExigeLigne)
      EXPECT_THROW(liaison.GetLibelleTable(absent), objectdb::EExceptionArticleInexistant);
    else
      EXPECT_NO_THROW(EXPECT_EQ(liaison.GetLibelleTable(absent), u""));
    Racine.SupprimerEnfants();
  }
  EXPECT_EQ(tables.size(), kNombreLiaisonsXml);  // one table each
}

TEST_F(LiaisonsXml, LevelZeroWritesNumberZeroAndNoLabel) {
  EXPECT_EQ(TXmlDonneesNiveau::CreerNoeud(Racine, u"Niveau", 0).EnTexteUtf8(), "<Niveau N=\"0\"/>");
}

TEST_F(LiaisonsXml, SubjectGroupAndOptionLabels) {
  const Cardinal meta = Ligne(Base->XiMetaMatiere(), [](auto& r) {
    r.Libelle = decltype(r.Libelle)(u"MATH");
    r.LibelleLong = decltype(r.LibelleLong)(u"MATHEMATIQUES");
  });
  EXPECT_EQ(TXmlDonneesMetaMatiere::GetLibelleTable(meta), u"MATH-MATHEMATIQUES");
  struct {
    const char16_t *O1, *O2, *O3, *Attendu;
  } options[] = {{u"A", u"", u"C", u"A"}, {u"A", u"B", u"", u"A - B"}, {u"A", u"B", u"C", u"A - B - C"}};
  for (const auto& o : options) {
    const Cardinal n = Ligne(Base->XiOption(), [&](auto& r) {
      r.Option1 = decltype(r.Option1)(o.O1);
      r.Option2 = decltype(r.Option2)(o.O2);
      r.Option3 = decltype(r.Option3)(o.O3);
    });
    EXPECT_EQ(TXmlDonneesOption::GetLibelleTable(n), o.Attendu);
  }
}

TEST_F(LiaisonsXml, ServiceNodeIsItsSubjectOrItsSubSubjectAndNeverDuplicated) {
  const Cardinal matiere = Ligne(Base->XiMatiere(), [](auto& r) { r.Libelle = u"Maths"; });
  // Idents count per table: one more sub-subject keeps the two idents apart.
  Ligne(Base->XiSousMatiere(), [&](auto& r) { r.NumeroMatiereMere = matiere; });
  const Cardinal sous = Ligne(Base->XiSousMatiere(), [&](auto& r) {
    r.NumeroMatiereMere = matiere;
    r.Libelle = decltype(r.Libelle)(u"Algebre");
  });
  const Cardinal sm = Ligne(Base->XiService(), [&](auto& r) {
    r.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    r.NumeroMatiere = matiere;
  });
  const Cardinal ss = Ligne(Base->XiService(), [&](auto& r) {
    r.GenreService = model::assessment::TypeGenreService::GS_SousMatiere;
    r.NumeroMatiere = sous;
  });
  ASSERT_NE(sm, 0u);
  ASSERT_NE(ss, 0u);
  ASSERT_NE(sm, ss);
  ASSERT_EQ(Base->XiService()->Lire(ss)->GenreService, model::assessment::TypeGenreService::GS_SousMatiere);
  const TNoeudXml a = TXmlDonneesService::CreerNoeudMatiere(Racine, u"Matiere", sm, true);
  EXPECT_EQ(a.AttributOu(u"G", u""), u"16");
  EXPECT_EQ(a.AttributOu(u"N", u""),
            webserver::_THttpChaine::CardinalToString(Base->XiMatiere()->NumeroEnIdent(matiere)));
  EXPECT_EQ(a.AttributOu(u"L", u""), u"Maths");
  EXPECT_EQ(TXmlDonneesService::CreerNoeudMatiere(Racine, u"Matiere", sm, true), a);
  const TNoeudXml b = TXmlDonneesService::CreerNoeudMatiere(Racine, u"Matiere", ss, true);
  EXPECT_EQ(b.AttributOu(u"G", u""), u"31");
  EXPECT_EQ(b.AttributOu(u"L", u""), u"Algebre");
  EXPECT_TRUE(TXmlDonneesService::CreerNoeudMatiere(Racine, u"Matiere", ss + 50, true).EstNul());
  EXPECT_EQ(Racine.Enfants().size(), 2u);
}

}  // namespace
}  // namespace web::pages::liaisons_xml_test
