#pragma once
// The managers behind the settings screens in a test: the real publication
// manager and the real single sign-on settings over one settings file in a
// fresh folder, registered where the screens look for them. Relire() drops
// them and reads the file again, as a new run of the program would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMetaProperty>
#include <QWidget>
#include <filesystem>
#include <vector>

#include "app/ParametresApplication.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "platform/Guid.h"
#include "web/protocol/ParametresENT.h"

namespace desktop::screens::essai {

namespace fs = std::filesystem;

class EssaiEcrans : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    FDossier = fs::temp_directory_path() / ("ecrans-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    Ouvrir();
  }
  void TearDown() override {
    LibererFiche();
    Fermer();
    fs::remove_all(FDossier);
  }
  // The screen under test is freed before its managers.
  virtual void LibererFiche() {}
  void Ouvrir() {
    FPersistance = core::CreerRef<app::TPersistanceParametresApplicatif>(FDossier / "parametres.xcfg");
    ASSERT_TRUE(FPersistance->Charger());
    FAdmin = core::CreerRef<linkmanager::TAdminGestionPublicationServeurHttp>(FPersistance.Get(),
                                                                               linkmanager::TypeEnvironnementPublication{});
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID, FAdmin.Get());
    FENT = core::CreerRef<web::protocol::TParametresENT>(core::TRef<core::IPersistanceParametresApplicatif>(FPersistance.Get()));
    core::TSingletonDictionnaireExtensions::AjouterExtension(web::protocol::IGestionParametresENT::IID,
                                                             static_cast<web::protocol::IGestionParametresENT*>(FENT.Get()));
  }
  void Fermer() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(web::protocol::IGestionParametresENT::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
    FENT = nullptr;
    FAdmin = nullptr;
    FPersistance = nullptr;
  }
  // New managers over the file (FAdmin and FENT), the publication one answered.
  linkmanager::TAdminGestionPublicationServeurHttp& Relire() {
    LibererFiche();
    Fermer();
    Ouvrir();
    return *FAdmin;
  }

  fs::path FDossier;
  core::TRef<app::TPersistanceParametresApplicatif> FPersistance;
  core::TRef<linkmanager::TAdminGestionPublicationServeurHttp> FAdmin;
  core::TRef<web::protocol::TParametresENT> FENT;
};

// The messages shown while it lives, recorded instead of shown.
struct MessagesNotes {
  MessagesNotes() {
    core::RoutineAfficherBoiteMessage() = [this](bool, const core::String& AMessage, const core::String&,
                                                 core::TZkTMsgDlgType, core::Byte, void*, core::Integer, core::Integer,
                                                 core::Integer, bool) {
      Textes.push_back(AMessage);
      return core::mrOk;
    };
  }
  ~MessagesNotes() { core::ReinitialiserRoutinesMessages(); }
  MessagesNotes(const MessagesNotes&) = delete;
  MessagesNotes& operator=(const MessagesNotes&) = delete;
  std::vector<core::String> Textes;
};

// Every text a widget under ARacine shows or holds: each string property
// (texts, titles, tool tips, placeholders...), combo items and the own check
// boxes' captions, the root's included.
inline std::vector<QString> TextesDesWidgets(QWidget& ARacine) {
  std::vector<QString> textes;
  auto lire = [&](QWidget* w) {
    const QMetaObject* m = w->metaObject();
    for (int i = 0; i < m->propertyCount(); ++i) {
      const QMetaProperty p = m->property(i);
      if (p.metaType().id() == QMetaType::QString) textes.push_back(p.read(w).toString());
    }
    if (auto* c = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < c->count(); ++i) textes.push_back(c->itemText(i));
    if (auto* b = dynamic_cast<desktop::widgets::TKxCustomCBRB*>(w)) textes.push_back(b->Caption());
  };
  lire(&ARacine);
  for (QWidget* w : ARacine.findChildren<QWidget*>()) lire(w);
  return textes;
}

}  // namespace desktop::screens::essai
