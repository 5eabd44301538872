#pragma once
// The managers behind the settings screens in a test: the real publication
// manager and the real single sign-on settings over one settings file in a
// fresh folder, registered where the screens look for them. Relire() drops
// them and reads the file again, as a new run of the program would.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMetaProperty>
#include <QPushButton>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ParametresApplication.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxbsSkinButton.h"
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

// The shown controls of ARacine whose text does not fit them at their size,
// in their own font: one line each, its name and its text. A label that
// wraps is left out; a skinned button keeps a margin of 4 on each side, a
// plain one its style's, a check box and a group box the room of their box.
inline std::vector<std::string> TextesCoupes(QWidget& ARacine) {
  std::vector<std::string> coupes;
  // Across, and for a line of text down too.
  auto tient = [](const QWidget* w, const QString& ATexte, int AMarge, int ALargeur) {
    const QFontMetrics m(w->font());
    return ATexte.isEmpty() || (m.horizontalAdvance(ATexte) + AMarge <= ALargeur && m.height() <= w->height());
  };
  auto noter = [&](const QWidget* w, const QString& ATexte) {
    coupes.push_back(w->objectName().toStdString() + " (" + w->metaObject()->className() +
                     "): " + ATexte.toStdString());
  };
  for (QWidget* w : ARacine.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&ARacine)) continue;
    if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap() && l->textFormat() != Qt::RichText) {
      if (!tient(l, l->text(), 0, l->contentsRect().width())) noter(l, l->text());
    } else if (auto* b = dynamic_cast<desktop::widgets::TKxbsSkinButton*>(w)) {
      if (!tient(b, b->Caption(), 8, b->width())) noter(b, b->Caption());
    } else if (auto* c = dynamic_cast<desktop::widgets::TKxCustomCBRB*>(w)) {
      if (!tient(c, c->Caption(), 16, c->width()) || c->height() < c->sizeHint().height()) noter(c, c->Caption());
    } else if (auto* g = dynamic_cast<desktop::widgets::TKxCustomGroupBox*>(w)) {
      if (!dynamic_cast<desktop::widgets::TKxCustomCheckBoxGroupBox*>(g) && !tient(g, g->Caption(), 16, g->width()))
        noter(g, g->Caption());
    } else if (auto* pb = qobject_cast<QPushButton*>(w)) {
      if (pb->sizeHint().width() > pb->width()) noter(pb, pb->text());
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
      for (int i = 0; i < cb->count(); ++i)
        if (!tient(cb, cb->itemText(i), 24, cb->width())) noter(cb, cb->itemText(i));
    }
  }
  return coupes;
}

}  // namespace desktop::screens::essai
