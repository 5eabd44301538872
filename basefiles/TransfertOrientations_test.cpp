// The transfer of the national guidance file, from small dBase files of
// the tests' own, into a client-server base whose proxy list holds doubles
// of the creation services that write the base as the real ones do.
#include "basefiles/TransfertOrientations.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "basefiles/EssaiBasefiles_test.h"
#include "core/BoiteMessage.h"
#include "core/ObjetInterfacable.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "objectdb/FichierDBase.h"
#include "platform/Texte.h"

namespace basefiles::transfertorientations_test {
namespace {

namespace mc = model::contracts;
namespace sh = model::shared;
namespace sl = model::schoollife;
using core::String;
using model::queries::essai::Ligne;
using R = core::TRef<core::IResultat>;
using C = core::Cardinal;

[[noreturn]] void NonAttendu() { throw std::logic_error("operation not expected by this test"); }

// What the doubles did, in order.
using TJournal = std::vector<std::string>;

template <class I>
class TFaux : public core::TObjetInterfacable, public virtual I {
 public:
  TFaux(model::queries::TBaseXiVlq& ABase, TJournal& AJournal)
      : core::TObjetInterfacable(false), Base(ABase), Journal(AJournal) {}
  model::queries::TBaseXiVlq& Base;
  TJournal& Journal;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<I>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

std::string T(const String& ATexte) { return platform::U8(ATexte); }

class TNiveaux : public TFaux<mc::IServiceNiveau> {
 public:
  using TFaux::TFaux;
  std::set<String> Refuses;
  R Creer(const String& ALibelle, C& ACree) override {
    Journal.push_back("Niveau " + T(ALibelle));
    if (Refuses.count(ALibelle)) return core::NouvelleErreur(u"refusé");
    ACree = objectdb::CreerLigneNeuve(*Base.XiNiveau(), [&](sh::TypeNiveau& n) { n.Libelle = ALibelle; });
    return {};
  }
  R CreerSurModele(const mc::TypeNiveau&, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeNiveau&) override { NonAttendu(); }
  R ModifierLibelle(C, const String&) override { NonAttendu(); }
  R ModifierTexteInformatif(C, const String&) override { NonAttendu(); }
  R ModifierPublierTexteInformatif(C, bool) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
};

class TOrientations : public TFaux<mc::IServiceOrientation> {
 public:
  using TFaux::TFaux;
  R Creer(const String& ALibelle, mc::TypeCycle ACycle, C& ACree) override {
    Journal.push_back("Orientation " + T(ALibelle) + " " + std::to_string(static_cast<int>(ACycle)));
    ACree = objectdb::CreerLigneNeuve(*Base.XiOrientation(), [&](sh::TypeOrientation& o) {
      o.Libelle = ALibelle;
      o.Cycle = static_cast<sh::TypeCycle>(ACycle);
    });
    return {};
  }
  R CreerSurModele(const mc::TypeOrientation&, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeOrientation&) override { NonAttendu(); }
  R Supprimer(C, bool) override { NonAttendu(); }
};

class TNatures : public TFaux<mc::IServiceNature> {
 public:
  using TFaux::TFaux;
  R Creer(const String& ALibelle, C& ACree) override {
    Journal.push_back("Nature " + T(ALibelle));
    ACree = objectdb::CreerLigneNeuve(*Base.XiNature(), [&](sl::TypeNature& n) { n.Libelle = ALibelle; });
    return {};
  }
  R CreerSurModele(const mc::TypeNature&, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeNature&) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
};

class TOptions : public TFaux<mc::IServiceOption> {
 public:
  using TFaux::TFaux;
  R Creer(const String& A1, const String& A2, const String& A3, C& ACree) override {
    Journal.push_back("Option " + T(A1) + "/" + T(A2) + "/" + T(A3));
    ACree = objectdb::CreerLigneNeuve(*Base.XiOption(), [&](sh::TypeOption& o) {
      o.Option1 = A1;
      o.Option2 = A2;
      o.Option3 = A3;
    });
    return {};
  }
  R CreerSurModele(const mc::TypeOption&, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeOption&) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
};

class TSpecialites : public TFaux<mc::IServiceSpecialite> {
 public:
  using TFaux::TFaux;
  R Creer(const String& ALibelle, C AOrientation, C& ACree) override {
    Journal.push_back("Specialite " + T(ALibelle) + " " + std::to_string(AOrientation));
    ACree = objectdb::CreerLigneNeuve(*Base.XiSpecialite(), [&](sl::TypeSpecialite& s) {
      s.Libelle = ALibelle;
      s.NumeroOrientation = AOrientation;
    });
    return {};
  }
  R Modifier(C ANumero, const mc::TypeSpecialite& ASpecialite) override {
    Journal.push_back("ModifierSpecialite " + std::to_string(ANumero));
    Base.XiSpecialite()->ModifierArticle(ANumero, reinterpret_cast<const sl::TypeSpecialite&>(ASpecialite));
    return {};
  }
  R CreerSurModele(const mc::TypeSpecialite&, C&) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
};

class TSpecialiteOptions : public TFaux<mc::IServiceRelationSpecialiteOption> {
 public:
  using TFaux::TFaux;
  R Creer(C AOption, C ASpecialite, C& ACree) override {
    Journal.push_back("SpecialiteOption " + std::to_string(ASpecialite) + " " + std::to_string(AOption));
    ACree = objectdb::CreerLigneNeuve(*Base.XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = ASpecialite;
      r.NumeroOption = AOption;
    });
    return {};
  }
  R CreerSurModele(const mc::TypeRelationSpecialiteOption&, C&) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
};

class TOrientationNiveaux : public TFaux<mc::IServiceRelationOrientationNiveau> {
 public:
  using TFaux::TFaux;
  R Creer(C AOrientation, C ANiveau, C ANature, C& ACree) override {
    Journal.push_back("OrientationNiveau " + std::to_string(AOrientation) + " " + std::to_string(ANiveau) + " " +
                      std::to_string(ANature));
    ACree = objectdb::CreerLigneNeuve(*Base.XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
      r.NumeroOrientation = AOrientation;
      r.NumeroNiveau = ANiveau;
      r.NumeroNature = ANature;
    });
    return {};
  }
  R ModifierNature(C ANumero, C ANature) override {
    Journal.push_back("ModifierNature " + std::to_string(ANumero) + " " + std::to_string(ANature));
    auto r = Base.XiRelationOrientationNiveau()->Get(ANumero);
    r.NumeroNature = ANature;
    Base.XiRelationOrientationNiveau()->ModifierArticle(ANumero, r);
    return {};
  }
  R CreerSurModele(const mc::TypeRelationOrientationNiveau&, C&) override { NonAttendu(); }
  R Modifier(C, const mc::TypeRelationOrientationNiveau&) override { NonAttendu(); }
  R Supprimer(C) override { NonAttendu(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { NonAttendu(); }
};

// One row of a test file: NIV, ORT, NAT, CYC, SPE, OP1, OP2.
using TLigne = std::array<String, 7>;

class TransfertOrientations : public ::testing::Test {
 protected:
  TransfertOrientations() {
    Recenser<mc::IServiceNiveau>(&Niveaux);
    Recenser<mc::IServiceOrientation>(&Orientations);
    Recenser<mc::IServiceNature>(&Natures);
    Recenser<mc::IServiceOption>(&Options);
    Recenser<mc::IServiceSpecialite>(&Specialites);
    Recenser<mc::IServiceRelationSpecialiteOption>(&SpecialiteOptions);
    Recenser<mc::IServiceRelationOrientationNiveau>(&OrientationNiveaux);
    objectdb::TBaseXi::SetListeProxies(*Xi, &Liste);
    std::filesystem::create_directories(Dossier);
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
  }
  ~TransfertOrientations() override {
    objectdb::TBaseXi::SetListeProxies(*Xi, nullptr);
    Liste.Vider();
    core::ReinitialiserRoutinesMessages();
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(I::IID);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  // The file, written with the seven fields (or those named).
  String Fichier(const std::vector<TLigne>& ALignes,
                 const std::vector<String>& AChamps = {u"NIV", u"ORT", u"NAT", u"CYC", u"SPE", u"OP1", u"OP2"}) {
    const String nom = platform::U16((Dossier / "Orientations.dbf").string());
    auto f = core::CreerRef<objectdb::TFichierDBase>(nom);
    for (const String& champ : AChamps) f->DefinirChamp(champ, objectdb::TypeChampDBase::DBCHAINE, 40, 0);
    size_t i = 0;
    auto flux = f->RemplirContenu(
        nullptr,
        [&](objectdb::TFichierDBase& fd) {
          if (i == ALignes.size()) return true;
          for (size_t n = 0; n < AChamps.size(); ++n) {
            String v = ALignes[i][n];
            fd.ChampDuNumero(static_cast<core::Integer>(n + 1))->TransfererValeur(true, v, true);
          }
          ++i;
          return false;
        },
        nullptr);
    const auto octets = static_cast<core::TMemoryStream*>(flux->GetStream())->Donnees();
    std::ofstream(Dossier / "Orientations.dbf", std::ios::binary)
        .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
    return nom;
  }
  void Transferer(const std::vector<TLigne>& ALignes) { TransfererOrientationsDuFichier(*Xi, Fichier(ALignes)); }
  C Niveau(const String& ALibelle) { return Xi->XiNiveau()->GetNumeroNiveauDeLibelle(ALibelle); }
  C Orientation(const String& ALibelle) { return Xi->XiOrientation()->NumeroArticleDeLibelle(ALibelle); }

  std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> B = essai::BaseClientServeur();
  model::queries::TBaseXiVlq* Xi = B->Xi.get();
  TJournal Journal;
  TNiveaux Niveaux{*Xi, Journal};
  TOrientations Orientations{*Xi, Journal};
  TNatures Natures{*Xi, Journal};
  TOptions Options{*Xi, Journal};
  TSpecialites Specialites{*Xi, Journal};
  TSpecialiteOptions SpecialiteOptions{*Xi, Journal};
  TOrientationNiveaux OrientationNiveaux{*Xi, Journal};
  objectdb::TListeProxiesServicesInvocables Liste;
  // Its own per process and test: ctest runs this fixture's tests side by
  // side, and without address randomisation their objects share addresses.
  std::filesystem::path Dossier = std::filesystem::temp_directory_path() /
                                  ("orientations_" + std::to_string(::getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::vector<String> Messages;
};

TEST_F(TransfertOrientations, NoFileChangesNothing) {
  TransfererOrientationsDuFichier(*Xi, platform::U16((Dossier / "Orientations.dbf").string()));
  EXPECT_TRUE(Journal.empty());
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Xi->XiNiveau()->NombreArticles(), 0u);
}

TEST_F(TransfertOrientations, RowsCreateWhatTheBaseLacksOnceInLevelOrder) {
  const C seconde = Ligne(Xi->XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"2NDE"; });
  Transferer({
      {u"3", u"GT", u"GENERALE", u"2", u"", u"", u""},
      {u"2NDE", u"GT", u"GENERALE", u"x", u"SCIENCES", u"LV2", u"ESP"},
      {u"3", u"GT", u"GENERALE", u"2", u"", u"", u""},
      {u"1", u"PRO", u"PROFESSIONNELLE", u"1", u"", u"", u""},
  });
  const C troisieme = Niveau(u"3EME"), premiere = Niveau(u"1ERE"), gt = Orientation(u"GT"), pro = Orientation(u"PRO");
  ASSERT_NE(troisieme, 0u);
  ASSERT_NE(premiere, 0u);
  ASSERT_NE(gt, 0u);
  EXPECT_EQ(Niveau(u"3"), 0u) << "found or created under its full name";
  EXPECT_EQ(Xi->XiOrientation()->Get(pro).Cycle, sh::TypeCycle::CycleCourt);
  const C generale = Xi->XiNature()->NumeroArticleDeLibelle(u"GENERALE");
  const C professionnelle = Xi->XiNature()->NumeroArticleDeLibelle(u"PROFESSIONNELLE");
  const C sciences = Xi->XiSpecialite()->NumeroArticleDOrientationEtLibelle(gt, u"SCIENCES");
  const C lv2 = Xi->XiOption()->NumeroArticleDOption1Option2EtOption3(u"LV2", u"ESP", u"");
  const auto n = [](C AValeur) { return std::to_string(AValeur); };
  // By level as text: "1", "2NDE", "3"; the cycle of the first row that
  // creates the orientation is kept.
  EXPECT_EQ(Journal,
            (TJournal{"Niveau 1ERE", "Orientation PRO 1", "Nature PROFESSIONNELLE",
                      "OrientationNiveau " + n(pro) + " " + n(premiere) + " " + n(professionnelle), "Orientation GT 0",
                      "Nature GENERALE", "OrientationNiveau " + n(gt) + " " + n(seconde) + " " + n(generale),
                      "Specialite SCIENCES " + n(gt), "ModifierSpecialite " + n(sciences), "Option LV2/ESP/",
                      "SpecialiteOption " + n(sciences) + " " + n(lv2), "Niveau 3EME",
                      "OrientationNiveau " + n(gt) + " " + n(troisieme) + " " + n(generale)}));
  EXPECT_EQ(Xi->XiOrientation()->Get(gt).Cycle, sh::TypeCycle::CycleIndetermine) << "\"x\" is no number";

  // The same file again: everything is found, nothing is created or deleted.
  Journal.clear();
  const C orientations = Xi->XiOrientation()->NombreArticles();
  Transferer({{u"3", u"GT", u"GENERALE", u"2", u"", u"", u""}});
  EXPECT_TRUE(Journal.empty());
  EXPECT_EQ(Xi->XiOrientation()->NombreArticles(), orientations);
}

TEST_F(TransfertOrientations, ARowWithoutOrientationCountsUnderTheOneLeftCurrent) {
  Transferer({
      {u"2NDE", u"GT", u"GENERALE", u"", u"SCIENCES", u"", u""},
      {u"2NDE", u"", u"", u"", u"LETTRES", u"LATIN", u""},
      {u"2NDE", u"", u"", u"", u"", u"GREC", u""},
  });
  const C gt = Orientation(u"GT");
  const C lettres = Xi->XiSpecialite()->NumeroArticleDOrientationEtLibelle(gt, u"LETTRES");
  ASSERT_NE(lettres, 0u) << "under GT";
  const C latin = Xi->XiOption()->NumeroArticleDOption1Option2EtOption3(u"LATIN", u"", u"");
  const C grec = Xi->XiOption()->NumeroArticleDOption1Option2EtOption3(u"GREC", u"", u"");
  auto* liens = Xi->XiRelationSpecialiteOption();
  EXPECT_NE(liens->NumeroArticleDeSpecialiteEtOption(lettres, latin), 0u);
  EXPECT_NE(liens->NumeroArticleDeSpecialiteEtOption(lettres, grec), 0u) << "the specialty left current";
  EXPECT_EQ(Xi->XiRelationOrientationNiveau()->NombreArticles(), 1u) << "no link without an orientation";
}

TEST_F(TransfertOrientations, AnExistingLinkTakesTheRowsNatureAndAFailedLevelLeavesThePreviousOne) {
  const C seconde = Ligne(Xi->XiNiveau(), [](sh::TypeNiveau& n) { n.Libelle = u"2NDE"; });
  const C gt = Ligne(Xi->XiOrientation(), [](sh::TypeOrientation& o) { o.Libelle = u"GT"; });
  const C lien = Ligne(Xi->XiRelationOrientationNiveau(), [&](sl::TypeRelationOrientationNiveau& r) {
    r.NumeroNiveau = seconde;
    r.NumeroOrientation = gt;
  });
  Niveaux.Refuses = {u"TERM"};
  Transferer({
      {u"2NDE", u"GT", u"GENERALE", u"", u"", u"", u""},
      {u"TERM", u"STI", u"TECHNO", u"", u"", u"", u""},
  });
  const C generale = Xi->XiNature()->NumeroArticleDeLibelle(u"GENERALE");
  EXPECT_EQ(Xi->XiRelationOrientationNiveau()->Get(lien).NumeroNature, generale);
  const C sti = Orientation(u"STI");
  EXPECT_NE(Xi->XiRelationOrientationNiveau()->NumeroArticleDeNiveauEtOrientation(seconde, sti), 0u)
      << "the refused level left 2NDE current";
  EXPECT_EQ(Niveau(u"TERM"), 0u);
}

TEST_F(TransfertOrientations, MissingFieldsReadEmptyAndAFieldOfAnotherKindIsTheReadersError) {
  TransfererOrientationsDuFichier(*Xi, Fichier({{u"6EME"}}, {u"NIV"}));
  EXPECT_EQ(Journal, TJournal{"Niveau 6EME"});
  Journal.clear();
  // CYC stored as a number: the reader refuses to read it as text.
  const String nom = platform::U16((Dossier / "Orientations.dbf").string());
  auto f = core::CreerRef<objectdb::TFichierDBase>(nom);
  f->DefinirChamp(u"NIV", objectdb::TypeChampDBase::DBCHAINE, 10, 0);
  f->DefinirChamp(u"CYC", objectdb::TypeChampDBase::DBNUM, 2, 0);
  bool ecrit = false;
  auto flux = f->RemplirContenu(
      nullptr,
      [&](objectdb::TFichierDBase& fd) {
        if (ecrit) return true;
        String v = u"5EME";
        fd.ChampDuNumero(1)->TransfererValeur(true, v, true);
        ecrit = true;
        return false;
      },
      nullptr);
  const auto octets = static_cast<core::TMemoryStream*>(flux->GetStream())->Donnees();
  std::ofstream(Dossier / "Orientations.dbf", std::ios::binary)
      .write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
  TransfererOrientationsDuFichier(*Xi, nom);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_NE(Messages.front().find(u"CYC"), String::npos);
  EXPECT_TRUE(Journal.empty()) << "nothing of a file the reader refused";
}

TEST_F(TransfertOrientations, AMalformedFileShowsTheReadersMessageAndChangesNothing) {
  std::ofstream(Dossier / "Orientations.dbf", std::ios::binary) << "not a dBase file";
  TransfererOrientationsDuFichier(*Xi, platform::U16((Dossier / "Orientations.dbf").string()));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Journal.empty());
}

}  // namespace
}  // namespace basefiles::transfertorientations_test
