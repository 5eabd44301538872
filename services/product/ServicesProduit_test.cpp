// The product services of the web publication, the web side and the diary
// categories, on a whole product base.
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_Niveau.h"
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
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::services_produit_test {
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
  EXPECT_THAT(Message([&] { core::IgnorerResultat(I->Supprimer(pere), u"it raises"); }),
              HasSubstr("Tentative de suppression d'un article référencé"));
  EXPECT_TRUE(T.Existe(pere));
  EXPECT_TRUE(T.Existe(fils));
  // The child first, then the parent, alone.
  EXPECT_FALSE(I->Supprimer(fils));
  EXPECT_FALSE(I->Supprimer(pere));
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_THROW(core::IgnorerResultat(I->Supprimer(0), u"it raises"), std::exception);
  EXPECT_THROW(core::IgnorerResultat(I->ModifierValeur(pere, u"x", true), u"it raises"), std::exception);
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
  EXPECT_THAT(Message([&] { core::IgnorerResultat(I->Supprimer(pleine), u"it raises"); }),
              HasSubstr("Service non recensé"));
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
    EXPECT_THROW(core::IgnorerResultat(i->Creer(p, nv, n), u"it raises"), std::exception) << p << " " << nv;
    EXPECT_EQ(t.NombreArticles(), 0);
  }
  ASSERT_FALSE(i->Creer(periode, niveau, n));
  EXPECT_EQ(t.Get(n).NumeroPeriodeNotation, periode);
  EXPECT_EQ(t.Get(n).NumeroNiveau, niveau);
  EXPECT_THROW(core::IgnorerResultat(i->Supprimer(0), u"it raises"), std::exception);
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
}  // namespace services::product::essai::services_produit_test

namespace services::product::essai::services_produit_test {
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

}  // namespace
}  // namespace services::product::essai::services_produit_test
