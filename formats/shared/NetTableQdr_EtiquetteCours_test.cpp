#include "formats/shared/NetTableQdr_EtiquetteCours.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiLocaux_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_etiquette_cours_test {
namespace {

using essai::P;
using essai::TBaseXiEssaiQdr;
using essai::TNetBaseSelon;
using core::TypeVersion;
namespace ms = model::shared;
using O = ms::TypeOrigineCreationEtiquetteCours;
using GR = ms::TypeGenreRessource;
constexpr auto C = TypeNetCommande::C;

// Makes labels from their models as the database server would, and keeps
// the calls.
class TServiceEtiquetteCoursEssai : public core::TObjetInterfacable,
                                    public virtual model::contracts::IServiceEtiquetteCours {
 public:
  explicit TServiceEtiquetteCoursEssai(ms::TXiEtiquetteCours* ATable) : FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypeEtiquetteCours& AEtiquette, Cardinal& ANumeroCree) override {
    ms::TypeEtiquetteCours e = CommeArticleContrat<ms::TypeEtiquetteCours>(AEtiquette);
    e.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(e.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&e);
    ++Creations;
  }
  void Creer(const String&, Cardinal&) override {}
  void ModifierSurModele(Cardinal ANumero, const model::contracts::TypeEtiquetteCours& AEtiquette) override {
    ms::TypeEtiquetteCours e = CommeArticleContrat<ms::TypeEtiquetteCours>(AEtiquette);
    FTable->ModifierCS(ANumero, e);
    Modifiees.push_back(ANumero);
  }
  void ModifierRaison(Cardinal, const String&) override {}
  void ModifierLibelle(Cardinal, model::contracts::TypeGenreRessource, const String&) override {}
  void ModifierCode(Cardinal, const String&) override {}
  void Supprimer(Cardinal ANumero) override {
    if (Refuser) throw std::runtime_error("refus");
    FTable->DetruireCS(ANumero);
    Supprimees.push_back(ANumero);
  }
  int Creations = 0;
  bool Refuser = false;
  std::vector<Cardinal> Modifiees, Supprimees;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceEtiquetteCours>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiEtiquetteCours* FTable;  // not owned
};

// The old built-in labels' texts as a dictionary would give them.
String TexteCle(const String& ACle) {
  if (ACle == u"WinEtiquetteCours_RS_EtiquetteCoursAbsence") return u"Professeur absent";
  if (ACle == u"WinEtiquetteCours_RS_EtiquetteCoursAnnule") return u"Cours annulé";
  if (ACle == u"WinEtiquetteCours_RS_EtiquetteCoursRemplacement") return u"Remplacé";
  return {};
}

class LessonLabels : public ::testing::Test {
 protected:
  LessonLabels() { TContexteEtiquettesCours::Courant().Traduction = &TexteCle; }
  ~LessonLabels() override { TContexteEtiquettesCours::Courant().Reinitialiser(); }
  TBaseXiEssaiQdr Base;
  TNetBaseSelon Net{Base, {{&ClasseNetEtiquetteCours, typeid(ms::TXiEtiquetteCours), u"ETIQUETTECOURS"}}};
};

TEST_F(LessonLabels, LayoutsBySizeAndByBase) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetEtiquetteCoursAvantMarvix>(),
                                  TailleBrute<TypeNetEtiquetteCoursZKTAvant1500>(),
                                  TailleBrute<TypeNetEtiquetteCoursVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetEtiquetteCours>()}),
            (std::vector<Integer>{92, 48, 48, 0}));
  const struct {
    P produit;
    TypeVersion version;
    const char16_t* classe;
  } cas[] = {{P::Tzq_VELMARE, TypeVersion(10, 9), u"TNetEtiquetteCoursVLQAvant11_0_0"},
             {P::Tzq_VELMARE, TypeVersion(11, 5), u"TNetEtiquetteCoursAvantMarvix"},
             {P::Tzq_VELMARE, TypeVersion(12), u"TNetEtiquetteCours"},
             {P::Tzq_ZKT, TypeVersion(14, 0, 98), u"TNetEtiquetteCoursZKTAvant1500"},
             {P::Tzq_ZKT, TypeVersion(15), u"TNetEtiquetteCoursAvantMarvix"},
             {P::Tzq_ZKT, TypeVersion(16), u"TNetEtiquetteCours"},
             {P::Tzq_MARVIX, TypeVersion(5), u"TNetEtiquetteCours"}};
  for (const auto& c : cas)
    EXPECT_EQ(ClasseNetEtiquetteCours(c.produit, c.version)->Nom, c.classe) << platform::U8(c.classe);
  ASSERT_EQ(EtiquettesStd().size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(static_cast<size_t>(EtiquettesStd()[i].Origine), i + 1);
}

TEST_F(LessonLabels, OldLabelsBecomeBuiltInByTheirKeyTextOrTheirReason) {
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(11, 5));
  auto* net = Net.Table<TNetEtiquetteCoursAvantMarvix>(u"ETIQUETTECOURS");
  ASSERT_NE(net, nullptr);
  const auto lire = [&](const char16_t* ALibelle, const char16_t* ACode) {
    TypeNetEtiquetteCoursAvantMarvix n;
    n.Ident = 5;
    n.Libelle = ALibelle;
    n.Code = ACode;
    ms::TypeEtiquetteCours x;
    EXPECT_EQ(net->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ(x.Ident, 5u);
    return x;
  };
  const auto annule = lire(u"Cours annulé", u"XX");
  EXPECT_EQ(annule.OrigineCreation, O::OCEC_Pre_Annule);
  EXPECT_EQ(annule.Raison, u"Annulation de séance");
  EXPECT_EQ(annule.Code, u"CA");
  EXPECT_EQ(annule.Libelles[GR::Professeur], u"Cours annulé");
  EXPECT_EQ(annule.Libelles[GR::Groupe], u"Cours annulé") << "the old label stays in the other wordings";

  const auto absence = lire(u"Professeur absent", u"AB");
  EXPECT_EQ(absence.OrigineCreation, O::OCEC_Utilisateur);
  EXPECT_EQ(absence.Code, u"");
  EXPECT_EQ(absence.Raison, u"Professeur absent");

  const auto remplacement = lire(u"remplacement", u"RE");
  EXPECT_EQ(remplacement.OrigineCreation, O::OCEC_Pre_Remplacement) << "by its reason, upper-cased";
  EXPECT_EQ(remplacement.Code, u"RP");
  EXPECT_EQ(remplacement.Raison, u"Remplacement");

  const auto conseil = lire(u"Conseil", u"CO");
  EXPECT_EQ(conseil.OrigineCreation, O::OCEC_Utilisateur);
  EXPECT_EQ(conseil.Code, u"CO");
  for (const String& l : conseil.Libelles.Elements) EXPECT_EQ(l, u"Conseil");

  TContexteEtiquettesCours::Courant().Traduction = [](const String&) { return String(); };
  EXPECT_EQ(lire(u"", u"").OrigineCreation, O::OCEC_Utilisateur) << "untranslated keys match no empty label";
}

TEST_F(LessonLabels, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  // The row that ALigne's bytes give, read as layout Stocke by its table
  // Classe in a base of that product and version.
  const auto lire = [&]<class Classe, class Stocke>(P AProduit, const TypeVersion& AVersion,
                                                    const TEnregistrementAncien& ALigne, Stocke AStocke, Classe*) {
    Net.Ouvrir(AProduit, AVersion);
    ms::TypeEtiquetteCours x;
    auto* t = Net.template Table<Classe>(u"ETIQUETTECOURS");
    EXPECT_NE(t, nullptr);
    if (!t) return x;
    EXPECT_EQ(ALigne.Octets().size(), sizeof AStocke);
    std::memcpy(static_cast<void*>(&AStocke), ALigne.Octets().data(), sizeof AStocke);
    EXPECT_EQ(t->DeserialiserArticle(AStocke, x, C), nullptr);
    return x;
  };
  const auto attendue = [](Cardinal AIdent, const String& ALibelle, const String& ACode) {
    return std::tuple(AIdent, O::OCEC_Utilisateur, ALibelle, ACode,
                      std::vector<String>(std::size(ms::TypeLibellesEtiquettesParGenre{}.Elements), ALibelle));
  };
  const auto ligne = [](const ms::TypeEtiquetteCours& X) {
    return std::tuple(X.Ident, X.OrigineCreation, X.Raison, X.Code,
                      std::vector<String>(std::begin(X.Libelles.Elements), std::end(X.Libelles.Elements)));
  };
  EXPECT_EQ(ligne(lire(P::Tzq_VELMARE, TypeVersion(11, 5),
                       TEnregistrementAncien(92)
                           .Cardinal32(0, 7)
                           .ChaineCourte(4, 2, u"CO")
                           .ChaineCourte(10, 40, u"Conseil pédagogique"),
                       TypeNetEtiquetteCoursAvantMarvix{}, static_cast<TNetEtiquetteCoursAvantMarvix*>(nullptr))),
            attendue(7, u"Conseil pédagogique", u"CO"));
  EXPECT_EQ(ligne(lire(P::Tzq_ZKT, TypeVersion(14, 0, 98),
                       TEnregistrementAncien(48).Cardinal32(0, 8).Ansi(4, 3, u"SP").Ansi(7, 41, u"Sortie pédagogique"),
                       TypeNetEtiquetteCoursZKTAvant1500{}, static_cast<TNetEtiquetteCoursZKTAvant1500*>(nullptr))),
            attendue(8, u"Sortie pédagogique", u"SP"));
  EXPECT_EQ(ligne(lire(P::Tzq_VELMARE, TypeVersion(10, 9),
                       TEnregistrementAncien(48).Cardinal32(0, 9).Ansi(4, 3, u"EX").Ansi(7, 41, u"Examen blanc"),
                       TypeNetEtiquetteCoursVLQAvant11_0_0{}, static_cast<TNetEtiquetteCoursVLQAvant11_0_0*>(nullptr))),
            attendue(9, u"Examen blanc", u"EX"));
}

TEST_F(LessonLabels, AnOldBaseSetsItsAbsenceLabelAsideAndItsConversionDeletesIt) {
  auto* t = Base.XiEtiquetteCours();
  ms::TypeEtiquetteCours absence = EtiquetteDepuisAncienne(3, u"Professeur absent", u"AB");
  const Cardinal a = Base.Creer(t, absence);
  ms::TypeEtiquetteCours conseil = EtiquetteDepuisAncienne(4, u"Conseil de classe", u"CC");
  conseil.OrigineCreation = O::OCEC_Utilisateur;  // a built-in reason kept by a user's row
  const Cardinal c = Base.Creer(t, conseil);
  auto service = core::CreerRef<TServiceEtiquetteCoursEssai>(t);
  Base.Recenser<model::contracts::IServiceEtiquetteCours>(service);

  TGestionnaireArticlesInitiauxEtiquetteCoursAvantMarvix g(&Base);
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(TContexteEtiquettesCours::Courant().ASupprimer().VersTableau(), std::vector<Cardinal>{a});
  EXPECT_EQ(service->Creations, 15) << "the council label was there by its reason";
  EXPECT_EQ(service->Modifiees, std::vector<Cardinal>{c});
  EXPECT_EQ(t->Lire(c)->OrigineCreation, O::OCEC_Pre_AnnuleParConseil);
  EXPECT_EQ(t->NumerosEtiquettesStandards().size(), 16u);
  EXPECT_TRUE(t->EstUneEtiquetteStd(c));

  TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantMarvix(&Base);
  EXPECT_EQ(service->Supprimees, std::vector<Cardinal>{a});
  EXPECT_FALSE(t->Existe(a));

  // Once there, all are found.
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Creations, 15);
}

TEST_F(LessonLabels, ACurrentBaseUsesTheBuiltInManagerOnlyAndARefusalGoesOn) {
  auto* t = Base.XiEtiquetteCours();
  const Cardinal a = Base.Creer(t, EtiquetteDepuisAncienne(3, u"Professeur absent", u""));
  auto service = core::CreerRef<TServiceEtiquetteCoursEssai>(t);
  Base.Recenser<model::contracts::IServiceEtiquetteCours>(service);
  TGestionnaireArticlesInitiauxEtiquetteCours g(&Base);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(service->Creations, 0);
  EXPECT_EQ(TContexteEtiquettesCours::Courant().ASupprimer().Count(), 0);
  EXPECT_TRUE(t->Existe(a));

  TContexteEtiquettesCours::Courant().ASupprimer().Ajouter(a);
  service->Refuser = true;
  EXPECT_THROW(TNetEtiquetteCours::SupprimerAnciennesEtiquettesPreExistantesAvantMarvix(&Base), std::runtime_error);
  EXPECT_TRUE(t->Existe(a));
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_etiquette_cours_test

namespace formats::shared::net_table_qdr_etiquette_cours_test {
namespace {

// The current label, field by field after its marker: the origin in the
// low byte of 4, then each text its byte count and its UTF-8 bytes, the
// five wordings in the kinds' order; read back into the same row.
TEST(LessonLabelsLayout, TheCurrentLabelIsStoredAsTheseBytes) {
  ms::TypeEtiquetteCours x;
  x.Ident = 7;
  x.OrigineCreation = O::OCEC_Pre_Annule;
  x.Raison = u"Annul\u00E9";
  x.Code = u"CA";
  x.Libelles[GR::Professeur] = u"P";
  x.Libelles[GR::Classe] = u"C";
  x.Libelles[GR::Salle] = u"S";
  essai::TEssaiQdr<TBaseXiEssaiQdr> ecrit;
  ecrit.Base.Creer(ecrit.Base.GetTable<ms::TXiEtiquetteCours>(), x);
  essai::TOctets attendu;
  attendu.Cardinal32(7).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(7).Cardinal32(6);
  attendu.Chaine("Annul\xC3\xA9").Chaine("CA").Chaine("P").Chaine("").Chaine("C").Chaine("").Chaine("S");
  const auto octets = ecrit.Ecrire(u"ETIQUETTECOURS");
  EXPECT_EQ(octets, attendu.V);

  essai::TEssaiQdr<TBaseXiEssaiQdr> lu;
  ASSERT_EQ(lu.Lire(u"ETIQUETTECOURS", octets), u"");
  auto* t = lu.Base.GetTable<ms::TXiEtiquetteCours>();
  const ms::TypeEtiquetteCours* l = t->Lire(t->IdentEnNumero(7));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->OrigineCreation, x.OrigineCreation);
  EXPECT_EQ(l->Raison + u"|" + l->Code, x.Raison + u"|" + x.Code);
  EXPECT_EQ(l->Libelles, x.Libelles);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_etiquette_cours_test
