// The product services of the web publication, the web side and the diary
// categories, on a whole product base.
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/TableQdr_Zone.h"
#include "platform/Texte.h"
#include "model/queries/EssaiLigne_test.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/product/ServiceCategorieCahierDeTexte.h"
#include "services/product/ServicePublicationSurInternet.h"
#include "services/product/ServiceRelationNiveauPeriodeNotation.h"
#include "services/product/ServicesServeurWeb.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/product/ImplServiceVlq_EleveEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai {
namespace {

using model::queries::essai::Ligne;
using model::schoollife::TypeHttpVariable;
using model::schoollife::TypePublicationSurInternet;
using ::testing::HasSubstr;

class PublicationSurInternet : public ::testing::Test {
 protected:
  TCoteVlq C;
  TServicePublicationSurInternet& S = C.Creer<TServicePublicationSurInternet>();
  TRef<model::contracts::IServicePublicationSurInternet> I =
      model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(C.Liste);
  model::schoollife::TXiPublicationSurInternet& T = S.Table();
};

TEST_F(PublicationSurInternet, CreateSetsCurrentAndDefaultFromItsArgumentsWithNoFlagSet) {
  const Cardinal racine = S.CreerNoeud(0, u"Espace", 3, TypeHttpVariable::TypeHttpCategorie, u"", 1, true);
  auto genre = TypeHttpVariable::TypeHttpString;
  Cardinal n = 0;
  ASSERT_FALSE(I->Creer(T.Get(racine).Ident, u"Titre", 2,
                        static_cast<model::contracts::TypeHttpVariable>(genre), u"Bienvenue", 7, false, n));
  const TypePublicationSurInternet r = T.Get(n);
  EXPECT_EQ(r.IdentPere, T.Get(racine).Ident);
  EXPECT_EQ(r.Nom, u"Titre");
  EXPECT_EQ(r.Indice, 2u);
  EXPECT_EQ(r.TypeVariable, TypeHttpVariable::TypeHttpString);
  EXPECT_EQ(r.Valeur, u"Bienvenue");
  EXPECT_EQ(r.ValeurParDefaut, u"Bienvenue");
  EXPECT_EQ(r.Rang, 7u);
  EXPECT_EQ(r.RangParDefaut, 7u);
  EXPECT_FALSE(r.Publie);
  EXPECT_FALSE(r.PublieParDefaut);
  EXPECT_FALSE(r.ValeurModifie || r.RangModifie || r.PublieModifie);
  EXPECT_NE(r.Ident, 0u);
}

// The three tracked fields of a node stored as (current, default, flag).
struct CasSuivi {
  const char* Nom;
  String Valeur, Defaut;
  bool Modifie;
  String Donnee;
  bool DonneeModifiee;
  String ValeurAttendue, DefautAttendu;
  bool ModifieAttendu;
};

TEST_F(PublicationSurInternet, ValueSetterTracksTheDefaultAndWritesOnlyWhatChanges) {
  const CasSuivi cas[] = {
      {"same value by hand on an untouched node writes nothing", u"a", u"a", false, u"a", true, u"a", u"a", false},
      {"a product value moves the default and clears the flag", u"a", u"b", true, u"c", false, u"c", u"c", false},
      {"a user value keeps the default and sets the flag", u"a", u"a", false, u"c", true, u"c", u"a", true},
      {"case counts", u"abc", u"abc", false, u"ABC", true, u"ABC", u"abc", true},
      {"a product value equal to the current one still resets the default", u"a", u"b", true, u"a", false, u"a",
       u"a", false},
      {"the same user value on a changed node keeps it as it is", u"x", u"a", true, u"x", true, u"x", u"a", true},
  };
  for (const CasSuivi& c : cas) {
    const Cardinal n = S.CreerNoeud(0, platform::Utf8VersUtf16(c.Nom), 0, TypeHttpVariable::TypeHttpString, u"", 0, false);
    auto r = T.Get(n);
    r.Valeur = c.Valeur;
    r.ValeurParDefaut = c.Defaut;
    r.ValeurModifie = c.Modifie;
    T.ModifierCS(n, r);
    EXPECT_FALSE(I->ModifierValeur(n, c.Donnee, c.DonneeModifiee)) << c.Nom;
    const auto apres = T.Get(n);
    EXPECT_EQ(apres.Valeur, c.ValeurAttendue) << c.Nom;
    EXPECT_EQ(apres.ValeurParDefaut, c.DefautAttendu) << c.Nom;
    EXPECT_EQ(apres.ValeurModifie, c.ModifieAttendu) << c.Nom;
  }
}

TEST_F(PublicationSurInternet, RankAndPublishedFlagFollowTheSameRule) {
  const Cardinal n = S.CreerNoeud(0, u"Onglet", 0, TypeHttpVariable::TypeHttpCategorie, u"", 4, true);
  ASSERT_FALSE(I->ModifierRang(n, 4, true));
  ASSERT_FALSE(I->ModifierPublie(n, true, true));
  EXPECT_FALSE(T.Get(n).RangModifie);
  EXPECT_FALSE(T.Get(n).PublieModifie);
  ASSERT_FALSE(I->ModifierRang(n, 9, true));
  ASSERT_FALSE(I->ModifierPublie(n, false, false));
  const auto r = T.Get(n);
  EXPECT_EQ(r.Rang, 9u);
  EXPECT_EQ(r.RangParDefaut, 4u);
  EXPECT_TRUE(r.RangModifie);
  EXPECT_FALSE(r.Publie);
  EXPECT_FALSE(r.PublieParDefaut);
  EXPECT_FALSE(r.PublieModifie);
  ASSERT_FALSE(I->ModifierIndice(n, 5));
  EXPECT_EQ(T.Get(n).Indice, 5u);
}

TEST_F(PublicationSurInternet, DeletingAParentIsRefusedAndNothingGoes) {
  const Cardinal pere = S.CreerNoeud(0, u"Espace", 1, TypeHttpVariable::TypeHttpCategorie, u"", 0, true);
  const Cardinal fils = S.CreerNoeud(T.Get(pere).Ident, u"Titre", 0, TypeHttpVariable::TypeHttpString, u"t", 0, true);
  EXPECT_THAT(Message([&] { I->Supprimer(pere); }), HasSubstr("Tentative de suppression d'un article référencé"));
  EXPECT_TRUE(T.Existe(pere));
  EXPECT_TRUE(T.Existe(fils));
  // The child first, then the parent, alone.
  EXPECT_FALSE(I->Supprimer(fils));
  EXPECT_FALSE(I->Supprimer(pere));
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_THROW(I->Supprimer(0), std::exception);
  EXPECT_THROW(I->ModifierValeur(pere, u"x", true), std::exception);
}

class CategoriesCahierDeTexte : public ::testing::Test {
 protected:
  Cardinal Entree(Cardinal ACategorie) {
    return Ligne(C.Base->XiCahierDeTexte(), [&](auto& e) {
      e.NumeroCours = Cours;
      e.NumeroCategorie = ACategorie;
    });
  }
  TCoteVlq C;
  TRef<model::contracts::IServiceCategorieCahierDeTexte> I =
      (C.Creer<TServiceCategorieCahierDeTexte>(),
       model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(C.Liste));
  model::schoollife::TXiCategorieCahierDeTexte& T = *C.Base->XiCategorieCahierDeTexte();
  Cardinal Cours = Ligne(C.Base->XiCours(), [](auto&) {});
};

TEST_F(CategoriesCahierDeTexte, LabelsAreCutTo150) {
  Cardinal n = 0;
  ASSERT_FALSE(I->Creer(String(160, u'x'), n));
  EXPECT_EQ(T.Get(n).Libelle.VersChaine(), String(150, u'x'));
  ASSERT_FALSE(I->ModifierLibelle(n, String(149, u'y') + u"zz"));
  EXPECT_EQ(T.Get(n).Libelle.VersChaine(), String(149, u'y') + u"z");
}

TEST_F(CategoriesCahierDeTexte, DeletingFilesTheEntriesUnderNoCategoryThenDeletes) {
  auto faux = core::CreerRef<TFauxCahierDeTexte>(*C.Base);
  C.Recenser<model::contracts::IServiceCahierDeTexte>(faux.Get());
  Cardinal cat = 0, autre = 0;
  ASSERT_FALSE(I->Creer(u"Cours", cat));
  ASSERT_FALSE(I->Creer(u"TP", autre));
  const Cardinal e1 = Entree(cat), e2 = Entree(autre), e3 = Entree(cat);
  ASSERT_FALSE(I->Supprimer(cat));
  EXPECT_EQ(faux->Appels, (std::vector<std::pair<Cardinal, Cardinal>>{{e1, 0}, {e3, 0}}));
  EXPECT_FALSE(T.Existe(cat));
  EXPECT_EQ(C.Base->XiCahierDeTexte()->Get(e1).NumeroCategorie, 0u);
  EXPECT_EQ(C.Base->XiCahierDeTexte()->Get(e2).NumeroCategorie, autre);
}

TEST_F(CategoriesCahierDeTexte, WithoutTheDiaryServiceACategoryHoldingEntriesStays) {
  Cardinal vide = 0, pleine = 0;
  ASSERT_FALSE(I->Creer(u"Vide", vide));
  ASSERT_FALSE(I->Creer(u"Pleine", pleine));
  const Cardinal e = Entree(pleine);
  EXPECT_THAT(Message([&] { I->Supprimer(pleine); }), HasSubstr("Service non recensé"));
  EXPECT_TRUE(T.Existe(pleine));
  EXPECT_EQ(C.Base->XiCahierDeTexte()->Get(e).NumeroCategorie, pleine);
  // One without entries needs no diary service.
  EXPECT_FALSE(I->Supprimer(vide));
  EXPECT_FALSE(T.Existe(vide));
}

TEST(RelationsNiveauPeriodeNotation, BothEndsAreRequiredAndARowGoesAlone) {
  TCoteVlq c;
  c.Creer<TServiceRelationNiveauPeriodeNotation>();
  auto i = model::contracts::Acceder<model::contracts::IServiceRelationNiveauPeriodeNotation>(c.Liste);
  const Cardinal periode = Ligne(c.Base->XiPeriodeNotation(), [](auto&) {});
  const Cardinal niveau = Ligne(c.Base->XiNiveau(), [](auto&) {});
  auto& t = *c.Base->XiRelationNiveauPeriodeNotation();
  Cardinal n = 0;
  for (auto [p, nv] : {std::pair<Cardinal, Cardinal>{0, niveau}, {periode, 0}, {periode, niveau + 50}}) {
    EXPECT_THROW(i->Creer(p, nv, n), std::exception) << p << " " << nv;
    EXPECT_EQ(t.NombreArticles(), 0);
  }
  ASSERT_FALSE(i->Creer(periode, niveau, n));
  EXPECT_EQ(t.Get(n).NumeroPeriodeNotation, periode);
  EXPECT_EQ(t.Get(n).NumeroNiveau, niveau);
  EXPECT_THROW(i->Supprimer(0), std::exception);
  EXPECT_FALSE(i->Supprimer(n));
  EXPECT_FALSE(t.Existe(n));
  EXPECT_TRUE(c.Base->XiPeriodeNotation()->Existe(periode));
}

// A store that keeps what it is given, and may refuse.
class TMagasinEssai : public core::TObjetInterfacable, public virtual IMagasinMessagesALire {
 public:
  TMagasinEssai() : core::TObjetInterfacable(false) {}
  core::TPossede<model::contracts::TListeMessagesParDestinataire> LireMessages(const String& ANomBase,
                                                                            Cardinal AIdentClient) override {
    Lectures.push_back({ANomBase, AIdentClient});
    auto liste = core::Creer<model::contracts::TListeMessagesParDestinataire>();
    for (auto& m : AEnvoyer) liste->AjouterElement(m);
    return liste;
  }
  void AjouterMessage(const String& ANomBase, core::IResultat* AMessage) override {
    if (Refuser) throw std::runtime_error("store full");
    Messages.push_back({ANomBase, TRef<core::IResultat>(AMessage)});
  }
  struct TLecture {
    String Base;
    Cardinal Client;
  };
  std::vector<TLecture> Lectures;
  std::vector<std::pair<String, TRef<core::IResultat>>> Messages;
  // What LireMessages puts in the list it is given.
  std::vector<TRef<core::IResultat>> AEnvoyer;
  bool Refuser = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IMagasinMessagesALire>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class ServicesServeurWeb : public ::testing::Test {
 protected:
  void TearDown() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(kGuidMagasinMessagesALire); }
  TCoteVlq C;
  TRef<model::contracts::IServiceMessagesALire> Messages =
      (C.Creer<TServiceMessagesALire>(), model::contracts::Acceder<model::contracts::IServiceMessagesALire>(C.Liste));
};

TEST_F(ServicesServeurWeb, MessagesGoToTheRegisteredStoreOnlyAndItsFailuresAreSwallowed) {
  // No store: nil with a nil list, nothing raised.
  auto liste = core::TPossede<model::contracts::TListeMessagesParDestinataire>(
      core::Creer<model::contracts::TListeMessagesParDestinataire>());
  EXPECT_FALSE(Messages->GetMessages(12, liste));
  EXPECT_EQ(liste, nullptr);
  auto resultat = core::CreerRef<core::TResultat>();
  EXPECT_NO_THROW(Messages->AjouterMessageAuSPR(resultat.Get()));

  auto magasin = core::CreerRef<TMagasinEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(kGuidMagasinMessagesALire, magasin.Get());
  C.Net.SetNomBase(u"ecole");
  magasin->AEnvoyer = {TRef<core::IResultat>(core::NouvelleErreur(u"Echec"))};
  EXPECT_FALSE(Messages->GetMessages(12, liste));
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->NombreElements(), 1);
  ASSERT_EQ(magasin->Lectures.size(), 1u);
  EXPECT_EQ(magasin->Lectures[0].Base, C.Net.NomBase());
  EXPECT_EQ(magasin->Lectures[0].Client, 12u);
  Messages->AjouterMessageAuSPR(resultat.Get());
  ASSERT_EQ(magasin->Messages.size(), 1u);
  EXPECT_EQ(magasin->Messages[0].second.Get(), resultat.Get());
  magasin->Refuser = true;
  EXPECT_NO_THROW(Messages->AjouterMessageAuSPR(resultat.Get()));
}

TEST_F(ServicesServeurWeb, MessagesAreAllowedInTemporaryConsultationAndExclusiveMode) {
  auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      C.Liste.GetProxy(model::contracts::IServiceMessagesALire::IID).Get());
  ASSERT_NE(proxy, nullptr);
  for (const char16_t* op : {u"GetMessages", u"AjouterMessageAuSPR"}) {
    ASSERT_NE(proxy->GetInfoMethode(op), nullptr);
    EXPECT_EQ(proxy->GetInfoMethode(op)->AutorisationsSpeciales(), 12);
  }
  EXPECT_EQ(proxy->GetVisibilite(), 8u);
}

TEST_F(ServicesServeurWeb, WebEntriesAnswerNilAndTheRecorderKeepsThemInOrder) {
  auto& enregistreur = C.Creer<TEnregistreurSaisiesNet>();
  auto rozoz = model::contracts::Acceder<model::contracts::IServiceRozozUva>(C.Liste);
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"1\"/>", nullptr));
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"2\"/>", nullptr));
  ASSERT_EQ(enregistreur.Saisies().size(), 2u);
  EXPECT_EQ(enregistreur.Saisies()[0].XML, u"<Saisies n=\"1\"/>");
  EXPECT_EQ(enregistreur.Saisies()[1].XML, u"<Saisies n=\"2\"/>");
}

}  // namespace
}  // namespace services::product::essai

namespace services::product::essai {
namespace {

// A web server's list loaded from a database server's over the in-process loopback.
class ServicesProduitADistance : public ::testing::Test {
 protected:
  void SetUp() override {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    Serveur.Creer<TServiceCategorieCahierDeTexte>();
    Serveur.Creer<TServicePublicationSurInternet>();
    Serveur.Creer<TServiceMessagesALire>();
    Enregistreur = &Serveur.Creer<TEnregistreurSaisiesNet>();
    B.Relier(Serveur, Client);
    for (auto& l : B.Journal) ADD_FAILURE() << l;
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(kGuidMagasinMessagesALire);
    objectdb::TSingletonProxiesServicesInvocables::Liste().Vider();
  }
  // The client's proxy of I: the remote stub, never the server's service.
  template <class I>
  TRef<I> Distant() {
    auto i = model::contracts::Acceder<I>(Client.Liste);
    EXPECT_EQ(dynamic_cast<shared::TServiceInvocable*>(i.Get()), nullptr);
    return i;
  }
  static core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) {
    auto f = core::Creer<core::TFluxSerialisable>();
    f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    return f;
  }

  TCoteVlq Client, Serveur;
  services::essai::TBouclage B;
  TEnregistreurSaisiesNet* Enregistreur = nullptr;
};

TEST_F(ServicesProduitADistance, WebEntriesCrossWithTheirStreamNamesAndTheRecorderKeepsEachCallInOrder) {
  auto rozoz = Distant<model::contracts::IServiceRozozUva>();
  model::contracts::TDictionnaireFlux fichiers;
  fichiers.Ajouter(u"photo.jpg", Flux("\xFF\xD8jpeg"));
  fichiers.Ajouter(u"devoir.pdf", Flux("%PDF"));
  model::contracts::TDictionnaireFlux vide;
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"1\"/>", &fichiers));
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"2\"/>", nullptr));
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies n=\"3\"/>", &vide));
  const auto& saisies = Enregistreur->Saisies();
  ASSERT_EQ(saisies.size(), 3u);
  EXPECT_EQ(saisies[0].XML, u"<Saisies n=\"1\"/>");
  EXPECT_EQ(saisies[0].NomsFlux, (std::vector<String>{u"devoir.pdf", u"photo.jpg"}));
  EXPECT_EQ(saisies[1].XML, u"<Saisies n=\"2\"/>");
  EXPECT_TRUE(saisies[1].NomsFlux.empty());
  EXPECT_EQ(saisies[2].XML, u"<Saisies n=\"3\"/>");
  EXPECT_TRUE(saisies[2].NomsFlux.empty());
  // The caller's dictionary is left as it was.
  EXPECT_EQ(fichiers.Noms(), (std::vector<String>{u"devoir.pdf", u"photo.jpg"}));
  EXPECT_EQ(fichiers.GetTaille(), 10);
}

TEST_F(ServicesProduitADistance, MessagesAndPublicationNodesCrossTheLoopback) {
  auto magasin = core::CreerRef<TMagasinEssai>();
  magasin->AEnvoyer = {TRef<core::IResultat>(core::NouvelleErreur(u"Echec de l'archivage du 3/4")),
                       TRef<core::IResultat>(core::NouvelleErreur(u"Avertissement SMS :"))};
  core::TSingletonDictionnaireExtensions::AjouterExtension(kGuidMagasinMessagesALire, magasin.Get());
  auto messages = Distant<model::contracts::IServiceMessagesALire>();
  core::TPossede<model::contracts::TListeMessagesParDestinataire> liste;
  EXPECT_FALSE(messages->GetMessages(31, liste));
  ASSERT_EQ(magasin->Lectures.size(), 1u);
  EXPECT_EQ(magasin->Lectures[0].Client, 31u);
  // The server's list comes back as the caller's own, in order.
  ASSERT_NE(liste, nullptr);
  ASSERT_EQ(liste->NombreElements(), 2);
  EXPECT_EQ(liste->GetListe()[0]->GetMessage(), u"Echec de l'archivage du 3/4");
  EXPECT_EQ(liste->GetListe()[1]->GetMessage(), u"Avertissement SMS :");
  // Without a store the list that comes back is nil.
  core::TSingletonDictionnaireExtensions::SupprimerExtension(kGuidMagasinMessagesALire);
  EXPECT_FALSE(messages->GetMessages(31, liste));
  EXPECT_EQ(liste, nullptr);

  // The node kind is a byte on the wire and lands as the table's kind. The
  // number that comes back names the client's row of the new ident, which
  // the server's broadcast would have made: made here beforehand.
  auto& local = *Client.Base->XiPublicationSurInternet();
  const Cardinal copie = Ligne(&local, [](auto& r) { r.Nom = u"Couleur"; });
  Cardinal n = 0;
  ASSERT_FALSE(Distant<model::contracts::IServicePublicationSurInternet>()->Creer(
      0, u"Couleur", 1, static_cast<model::contracts::TypeHttpVariable>(TypeHttpVariable::TypeHttpColor), u"255", 2,
      true, n));
  EXPECT_EQ(n, copie);
  auto& table = *Serveur.Base->XiPublicationSurInternet();
  ASSERT_EQ(table.NombreArticles(), 1);
  const auto noeud = table.Get(table.NumerosArticles()[0]);
  EXPECT_EQ(noeud.Ident, local.Get(copie).Ident);
  EXPECT_EQ(noeud.TypeVariable, TypeHttpVariable::TypeHttpColor);
  EXPECT_EQ(noeud.Valeur, u"255");
  EXPECT_EQ(noeud.Rang, 2u);
}

TEST_F(ServicesProduitADistance, DiaryCategoriesChangedAndDeletedRemotelyAreTheServersRowsOfTheSameIdents) {
  // The same rows on both sides, under other numbers on the server: there,
  // the client's numbers name "autre" and "Cours".
  auto& table = *Serveur.Base->XiCategorieCahierDeTexte();
  const Cardinal autre = Ligne(&table, [](auto& c) { c.Libelle = u"autre"; });
  std::map<const TCoteVlq*, std::vector<Cardinal>> numeros;
  for (auto* cote : {&Client, &Serveur})
    for (const auto& [ident, libelle] : {std::pair<Cardinal, const char16_t*>{77, u"Cours"}, {78, u"TP"}}) {
      auto* t = cote->Base->XiCategorieCahierDeTexte();
      model::schoollife::TypeCategorieCahierDeTexte c;
      t->InitialiserArticle(c);
      c.Ident = ident;
      c.Libelle = libelle;
      numeros[cote].push_back(t->CreerArticle(c));
    }
  const std::vector<Cardinal>& client = numeros[&Client];
  ASSERT_EQ(client[0], autre);
  ASSERT_EQ(client[1], numeros[&Serveur][0]);
  auto categories = Distant<model::contracts::IServiceCategorieCahierDeTexte>();
  ASSERT_FALSE(categories->ModifierLibelle(client[0], String(160, u'c')));
  EXPECT_EQ(table.Get(numeros[&Serveur][0]).Libelle.VersChaine(), String(150, u'c'));
  EXPECT_EQ(table.Get(autre).Libelle.VersChaine(), u"autre");
  // Each element of the array names the client's row: the server deletes
  // its own rows of those idents, not the rows that bear those numbers.
  EXPECT_FALSE(categories->SupprimerTableau(core::TCardinalDynArray(client.begin(), client.end()),
                                            objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_FALSE(table.Existe(numeros[&Serveur][0]));
  EXPECT_FALSE(table.Existe(numeros[&Serveur][1]));
  ASSERT_EQ(table.NombreArticles(), 1);
  EXPECT_EQ(table.Get(autre).Libelle.VersChaine(), u"autre");
}

TEST_F(ServicesProduitADistance, TheWebServerListCallsTheServersWebEntryService) {
  auto& executable = objectdb::TSingletonProxiesServicesInvocables::Liste();
  serverlink::PublierGestionProxies(executable);
  serverlink::PublierIdentificationBase(executable, {{kTypeBaseVlq, Serveur.Liste.GetIdentifiantReseau()}});
  std::vector<std::string> refus;
  serverlink::SetJournalInvocation([&](const std::string& l) { refus.push_back(l); });
  TProxiesServicesDistantsServeurHttpVLQ liste(B.Distant.get(), &Client.Net, Client.Base.get());
  serverlink::SetJournalInvocation(nullptr);
  for (auto& l : refus) ADD_FAILURE() << l;
  auto rozoz = model::contracts::Acceder<model::contracts::IServiceRozozUva>(liste);
  EXPECT_EQ(dynamic_cast<shared::TServiceInvocable*>(rozoz.Get()), nullptr);
  model::contracts::TDictionnaireFlux fichiers;
  fichiers.Ajouter(u"a.txt", Flux("a"));
  EXPECT_FALSE(rozoz->TraiterSaisiesNet(u"<Saisies/>", &fichiers));
  ASSERT_EQ(Enregistreur->Saisies().size(), 1u);
  EXPECT_EQ(Enregistreur->Saisies()[0].XML, u"<Saisies/>");
  EXPECT_EQ(Enregistreur->Saisies()[0].NomsFlux, std::vector<String>{u"a.txt"});
}

class Registres : public ::testing::Test {
 protected:
  Registres() {
    PersisterTablesEleve(C);
    // What the proxies of the parameter, holiday and small reference services name.
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiJourFerie(), u"JourFerie");
    C.Persister(C.Base->XiBasesProfesseurs(), u"BasesProfesseurs");
    C.Persister(C.Base->XiSousFamille(), u"SousFamille");
    C.Persister(C.Base->XiFamille(), u"Famille");
    C.Persister(C.Base->XiSousMatiere(), u"SousMatiere");
    C.Persister(C.Base->XiSymptomeMedical(), u"SymptomeMedical");
    C.Persister(C.Base->XiTelephoneEleve(), u"TelephoneEleve");
    C.Persister(C.Base->XiSimulation(), u"Simulation");
    C.Persister(C.Base->XiTravailAFaire(), u"TravailAFaire");
    C.Persister(C.Base->XiCahierDeTexte(), u"CahierDeTexte");
    PersisterTablesClasse(C);
    // What the lessons' services' proxies name.
    C.Persister(C.Base->XiCours(), u"Cours");
    C.Persister(C.Base->XiAnnulationCours(), u"AnnulationCours");
    C.Persister(C.Base->XiRelationCoursEtiquette(), u"RelationCoursEtiquette");
    C.Persister(C.Base->XiRelationCoursRessource(), u"RelationCoursRessource");
    C.Persister(C.Base->XiRelationCoursSubstitut(), u"RelationCoursSubstitut");
    // What the proxies of the shared reference lists, rooms, sites and calendars name.
    C.Persister(C.Base->XiProvenance(), u"Provenance");
    C.Persister(C.Base->XiRegimeEleve(), u"RegimeEleve");
    C.Persister(C.Base->XiRegimeSortie(), u"RegimeSortie");
    C.Persister(C.Base->XiStatut(), u"Statut");
    C.Persister(C.Base->XiStatutEleve(), u"StatutEleve");
    C.Persister(C.Base->XiVille(), u"Ville");
    C.Persister(C.Base->XiZone(), u"Zone");
    C.Persister(C.Base->XiSalle(), u"Salle");
    C.Persister(C.Base->XiRelationSalles(), u"RelationSalles");
    C.Persister(C.Base->XiSalleGEP(), u"SalleGEP");
    C.Persister(C.Base->XiSite(), u"Site");
    C.Persister(C.Base->XiTrajetSite(), u"TrajetSite");
    C.Persister(C.Base->XiRelationAlternancePeriodeCalendrierCalendrier(), u"RelationAlternancePeriodeCalendrierCalendrier");
    C.Persister(C.Base->XiSequence(), u"Sequence");
    C.Persister(C.Base->XiSequenceGrille(), u"SequenceGrille");
    C.Persister(C.Base->XiRelationMatiereMatiereGEP(), u"RelationMatiereMatiereGEP");
    // What the medical and disciplinary-file reference services' proxies name.
    C.Persister(C.Base->XiActeMedical(), u"ActeMedical");
    C.Persister(C.Base->XiDossierMedical(), u"DossierMedical");
    C.Persister(C.Base->XiInfoMedicale(), u"InfoMedicale");
    C.Persister(C.Base->XiRelationDossierInfoMedical(), u"RelationDossierInfoMedical");
    C.Persister(C.Base->XiActeurDossier(), u"ActeurDossier");
    C.Persister(C.Base->XiLieuDossier(), u"LieuDossier");
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    // The lateness, follow-up and absence-sequence services' records.
    C.Persister(C.Base->XiRetard(), u"Retard");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiSequenceAbsence(), u"SequenceAbsence");
    // The student-absence service's records and the reasons it names.
    C.Persister(C.Base->XiAbsenceEleve(), u"AbsenceEleve");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    // The meal, boarding, teacher-absence, imported-absence and exemption services' records.
    C.Persister(C.Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
    C.Persister(C.Base->XiAbsenceInternat(), u"AbsenceInternat");
    C.Persister(C.Base->XiAbsenceRepas(), u"AbsenceRepas");
    C.Persister(C.Base->XiAbsenceRessource(), u"AbsenceRessource");
    C.Persister(C.Base->XiDispense(), u"Dispense");
    C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
    C.Persister(C.Base->XiMatiere(), u"Matiere");
    // The disciplinary files' and their elements' records.
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    // The punishment service's records and what they name.
    C.Persister(C.Base->XiPunition(), u"Punition");
    C.Persister(C.Base->XiNaturePunition(), u"NaturePunition");
    // The punishment sessions', postponements' and sanctions' records.
    C.Persister(C.Base->XiProgrammationPunition(), u"ProgrammationPunition");
    C.Persister(C.Base->XiReportPunition(), u"ReportPunition");
    C.Persister(C.Base->XiSanction(), u"Sanction");
    // The family contacts' and the infirmary visits' records and what they name.
    C.Persister(C.Base->XiCommunication(), u"Communication");
    C.Persister(C.Base->XiLettreEnvoyee(), u"LettreEnvoyee");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiPassageInfirmerie(), u"PassageInfirmerie");
    // The places' and the media's records.
    C.Persister(C.Base->XiLieu(), u"Lieu");
    C.Persister(C.Base->XiMedia(), u"Media");
    // The reasons' and kinds' services' records.
    C.Persister(C.Base->XiMotifAbsenceRessource(), u"MotifAbsenceRessource");
    C.Persister(C.Base->XiNatureSanction(), u"NatureSanction");
  }
  TCoteVlq C;
};

TEST_F(Registres, TheProductRegistryBuildsTheLandedServicesInOrderAndReportsTheRest) {
  const std::vector<String> crees = shared::ClassesDuRegistre(ServicesLocauxVlq(), true);
  const std::vector<String> attente = shared::ClassesDuRegistre(ServicesLocauxVlq(), false);
  const std::vector<String> attendus = {
      // The parameter services, first in the registry.
      u"TServiceParametresConfiguration", u"TServiceParametresAbsence", u"TServiceParametresBrevet",
      u"TServiceParametresZkt", u"TServiceParametresExport", u"TServiceParametresNotation",
      u"TServiceParametresImpression", u"TServiceParametresPropriete", u"TServiceParametresIdentite",
      u"TServiceLibelleHeure", u"TServiceAbsenceEleve", u"TServiceAbsenceFormatGEP", u"TServiceAbsenceInternat",
      u"TServiceAbsenceRepas", u"TServiceAbsenceRessource", u"TServiceAnnulationCours", u"TServiceBasesProfesseurs",
      u"TServiceCategorieCahierDeTexte", u"TServiceClasse", u"TServiceCommunication", u"TServiceCours", u"TServiceDispense", u"TServiceDossier",
      u"TServiceElementDossier", u"TServiceEleve",
      u"TServiceFamille", u"TServiceFamilleGenerique",
      u"TServiceFiliere", u"TServiceGroupe", u"TServiceHistorique", u"TServiceInformationBase",
      u"TServiceInternetCategorie", u"TServiceJourFerie", u"TServiceLieu", u"TServiceMaquetteReleve",
      u"TServiceMedia", u"TServiceMotifAbsenceEleve", u"TServiceMotifAbsenceRessource", u"TServiceMotifRetard",
      u"TServiceNaturePunition", u"TServiceNatureSanction", u"TServicePassageInfirmerie",
      u"TServicePeriodeNotation", u"TServiceProgrammationPunition", u"TServicePublicationSurInternet",
      u"TServicePunition", u"TServiceRelationClasseEleve",
      u"TServiceRelationClasseMEF", u"TServiceRelationClasseSimulation", u"TServiceRelationCoursEtiquette",
      u"TServiceRelationCoursRessource", u"TServiceRelationCoursSubstitut", u"TServiceRelationEleveResponsable",
      u"TServiceRelationEleveService", u"TServiceRelationEtablissementLV1",
      u"TServiceRelationExamenScolaireMetaMatiere", u"TServiceRelationFamille",
      u"TServiceRelationGroupeClasse", u"TServiceRelationGroupeEleve",
      u"TServiceRelationInspecteurDiscipline", u"TServiceRelationMatiereEleve", u"TServiceRelationMatiereMEF",
      u"TServiceRelationMetaMatiereEleve", u"TServiceRelationNiveauMetaMatiere",
      u"TServiceRelationNiveauPeriodeNotation", u"TServiceRelationPeriodeNotationClasse",
      u"TServiceRelationPeriodeNotationEleve", u"TServiceRelationPeriodeNotationService",
      u"TServiceRelationProfMetaMatiere", u"TServiceReportPunition", u"TServiceRetard", u"TServiceSanction",
      u"TServiceSequenceAbsence", u"TServiceService",
      u"TServiceSimulation", u"TServiceSousFamille", u"TServiceSousMatiere", u"TServiceSuiviAbsenceRetard",
      u"TServiceSymptomeMedical", u"TServiceTelephoneEleve", u"TServiceTravailAFaire",
      u"TServicePhotos", u"TServiceMessagesALire",
      u"TServiceRozozUva"};
  EXPECT_EQ(crees, attendus);
  EXPECT_EQ(crees.size() + attente.size(), 143u);
  EXPECT_EQ(attente.front(), u"TServiceAppreciation");
  EXPECT_EQ(attente.back(), u"TServiceFichiersHebergement");
  const String rapport = shared::RapportRegistre(ServicesLocauxVlq());
  String creesTexte = u"créés : ";
  for (size_t i = 0; i < attendus.size(); ++i) creesTexte += (i ? u", " : u"") + attendus[i];
  EXPECT_EQ(rapport.substr(0, rapport.find(u'\n')), creesTexte);
  String enAttente = u"en attente : ";
  for (size_t i = 0; i < attente.size(); ++i) enAttente += (i ? u", " : u"") + attente[i];
  // The students', the classes', the group memberships' and the teaching
  // services' follow-ups, the closing of open absences and the imposed server
  // backup wait for their work.
  EXPECT_EQ(rapport.substr(rapport.find(u'\n') + 1),
            enAttente +
                u"\ncrochets vides : TServiceEleve.TransfererHistoriqueEleve, TServiceEleve.InfosBrevetDEleve, "
                u"TServiceParametresAbsence.FermerAbsencesOuvertes, TServiceParametresPropriete.SauvegardeServeur, "
                u"TServiceClasse.ActualiserRelationsNiveauMetaMatiereDeClasse, "
                u"TServiceClasse.ActualiserNiveauHistoriquesDeClasse, "
                u"TServiceClasse.ActualiserNiveauAppreciationsAnnuellesDeClasse, "
                u"TServiceClasse.ActualiserGenreNotationDeClasse, "
                u"TServiceRelationGroupeEleve.TraiterServiceDeGroupePourLaClasse, "
                u"TServiceService.TraiterServiceApresCreation, TServiceService.DeplacerDevoirsDuService, "
                u"TServiceService.AffecterCoefficientGeneralAuServiceNumero, TServiceService.AffecterCoefficientGeneralSelonChoixNotation, "
                u"TServiceService.AppliquerOrdreReleveDeLaClasse, TServiceService.NettoyerRelationProfMetaMatiere, "
                u"TServiceService.NettoyerRelationNiveauMetaMatiere, TServiceService.ReexaminerServicePere, "
                u"TServiceService.CreerValidationsPilierLVE, TServiceService.AppreciationsAnnuellesDuService, "
                u"TServiceService.EvaluationsDuService, TServiceService.ValidationsPilierDuService");
  // The shared layer waits for 34 of its 108: the six medical and
  // disciplinary-file reference services and the medical-link service left
  // the 43 that waited before, then the half-board check and leaving-reason
  // services.
  EXPECT_EQ(shared::ClassesDuRegistre(shared::ServicesLocauxQdr(), false).size(), 34u);

  // Building the product's local services installs the school-life rows the
  // year service moves.
  shared::InstallerLignesVieScolaireAnnee({});
  TProxiesServicesLocauxVlq registre(C.Base.get(), &C.Net);
  EXPECT_TRUE(shared::LignesVieScolaireAnneeInstallees());
  for (const core::TGUID& g :
       {model::contracts::IServiceCategorieCahierDeTexte::IID, model::contracts::IServicePublicationSurInternet::IID,
        model::contracts::IServiceMessagesALire::IID, model::contracts::IServiceRozozUva::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceRelationNiveauPeriodeNotation::IID, model::contracts::IServiceMaquetteReleve::IID,
        model::contracts::IServiceHistorique::IID,
        model::contracts::IServiceInternetCategorie::IID, model::contracts::IServiceInternetCategorieServeur::IID,
        model::contracts::IServicePeriodeNotation::IID, model::contracts::IServiceRelationPeriodeNotationService::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  // The shared layer's built services publish to the web server too.
  for (const core::TGUID& g :
       {model::contracts::IServiceLV1::IID, model::contracts::IServiceMatiere::IID,
        model::contracts::IServiceNiveau::IID,
        model::contracts::IServiceOption::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceEleve::IID, model::contracts::IServiceRelationClasseEleve::IID,
        model::contracts::IServiceRelationMatiereEleve::IID, model::contracts::IServiceRelationMetaMatiereEleve::IID,
        model::contracts::IServiceRelationEleveService::IID, model::contracts::IServiceRelationPeriodeNotationEleve::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceParametresAbsence::IID, model::contracts::IServiceLibelleHeure::IID,
        model::contracts::IServiceJourFerie::IID, model::contracts::IServiceBasesProfesseurs::IID,
        model::contracts::IServiceSousMatiere::IID, model::contracts::IServiceSymptomeMedical::IID,
        model::contracts::IServiceClasse::IID, model::contracts::IServiceGroupe::IID,
        model::contracts::IServiceRelationGroupeEleve::IID, model::contracts::IServiceRelationPeriodeNotationClasse::IID,
        model::contracts::IServiceRelationClasseMEF::IID, model::contracts::IServiceInformationBase::IID,
        model::contracts::IServiceCours::IID, model::contracts::IServiceAnnulationCours::IID,
        model::contracts::IServiceRelationCoursEtiquette::IID, model::contracts::IServiceRelationCoursRessource::IID,
        model::contracts::IServiceRelationCoursSubstitut::IID, model::contracts::IServiceService::IID,
        model::contracts::IServiceSimulation::IID, model::contracts::IServiceTravailAFaire::IID,
        model::contracts::IServiceRetard::IID, model::contracts::IServiceSuiviAbsenceRetard::IID,
        model::contracts::IServiceSequenceAbsence::IID, model::contracts::IServiceDossier::IID,
        model::contracts::IServiceElementDossier::IID, model::contracts::IServiceProgrammationPunition::IID,
        model::contracts::IServiceReportPunition::IID, model::contracts::IServiceSanction::IID,
        model::contracts::IServiceCommunication::IID, model::contracts::IServicePassageInfirmerie::IID,
        model::contracts::IServiceLieu::IID, model::contracts::IServiceMedia::IID,
        model::contracts::IServiceMotifAbsenceEleve::IID, model::contracts::IServiceMotifRetard::IID,
        model::contracts::IServiceMotifAbsenceRessource::IID, model::contracts::IServiceNaturePunition::IID,
        model::contracts::IServiceNatureSanction::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  // With the shared layer's (its reference lists, rooms, sites and calendars
  // included), the letter and SMS services', the parameter, holiday and small
  // reference services', the eighteen of the class structure, the five of the
  // lessons, the teaching services' and those of the simulations and homework;
  // then one each for the acts, medical files, medical items and their links,
  // file actors, places and objects (128 before them); then the lateness,
  // follow-up and absence-sequence services, each one contract of its own
  // (135 before them); then the half-board check and leaving-reason
  // services (138 before them); then the student-absence service and the
  // meal, boarding, teacher-absence, imported-absence and exemption
  // services, one contract each (140 before them); then the disciplinary
  // files' and their elements', the punishments', and the punishment
  // sessions', postponements' and sanctions' (146 before them); then the
  // family contacts' and the infirmary visits', the places' and the media's,
  // the reasons' and the kinds' (152 before them).
  EXPECT_EQ(registre.TableauProxies(8).size(), 161u);
}

}  // namespace
}  // namespace services::product::essai
