#pragma once
// A test base of the guidance tables and of the shared rows they designate,
// with one-line creations.
#include <memory>
#include <string>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::essai {

using model::assessment::essai::Creer;
using model::assessment::essai::Message;

class TBaseOrientations : public objectdb::TBaseXi {
 public:
  TBaseOrientations() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    namespace sh = model::shared;
    Orientations = Ajouter(std::make_unique<sh::TXiOrientation>());
    Options = Ajouter(std::make_unique<sh::TXiOption>());
    Niveaux = Ajouter(std::make_unique<sh::TXiNiveau>());
    Zones = Ajouter(std::make_unique<sh::TXiZone>());
    Etablissements = Ajouter(std::make_unique<sh::TXiEtablissement>(nullptr, nullptr, Zones));
    Eleves = Ajouter(std::make_unique<model::assessment::TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr, nullptr, nullptr, nullptr));
    Secteurs = Ajouter(std::make_unique<TXiSecteurDActivite>());
    Natures = Ajouter(std::make_unique<TXiNature>());
    OrientationsNiveau = Ajouter(std::make_unique<TXiRelationOrientationNiveau>(Natures, Niveaux, Orientations));
    Specialites = Ajouter(std::make_unique<TXiSpecialite>(Orientations, Secteurs));
    Commentaires = Ajouter(std::make_unique<TXiCommentaireOrientation>(Eleves));
    Voeux = Ajouter(std::make_unique<TXiOrientationEleve>(Commentaires, Eleves, Etablissements, Options, Orientations,
                                                          Specialites, Zones));
    OrientationsEtablissement =
        Ajouter(std::make_unique<TXiRelationOrientationEtablissement>(Etablissements, Orientations));
    SpecialitesEtablissement =
        Ajouter(std::make_unique<TXiRelationSpecialiteEtablissement>(Etablissements, Specialites));
    SpecialitesOption = Ajouter(std::make_unique<TXiRelationSpecialiteOption>(Options, Specialites));
    OptionsEtablissement = Ajouter(std::make_unique<TXiRelationOptionEtablissement>(Etablissements, SpecialitesOption));
    Modeles = Ajouter(std::make_unique<TXiModeleOrientation>());
  }

  // Labels are unique: each new row is numbered.
  Cardinal Orientation() {
    model::shared::TypeOrientation o;
    o.Libelle = Numerote(u"O");
    return Creer(*Orientations, o);
  }
  Cardinal Option() {
    model::shared::TypeOption o;
    o.Option1 = Numerote(u"OPT");
    return Creer(*Options, o);
  }
  Cardinal Niveau() { return Creer(*Niveaux, model::shared::TypeNiveau{}); }
  Cardinal Zone(const String& ALibelle) {
    model::shared::TypeZone z;
    z.Libelle = ALibelle;
    return Creer(*Zones, z);
  }
  Cardinal Etablissement(Cardinal AZone = 0) {
    model::shared::TypeEtablissement e;
    e.NumeroZone = AZone;
    return Creer(*Etablissements, e);
  }
  Cardinal Eleve() {
    return model::assessment::essai::CreerAvecDefauts(*Eleves, [this](model::assessment::TypeEleve& e) {
      e.Nom = u"ELEVE";
      e.Prenom = Numerote(u"");
    });
  }
  Cardinal Specialite(Cardinal AOrientation, const String& ALibelle) {
    TypeSpecialite s;
    Specialites->InitialiserArticle(s);
    s.NumeroOrientation = AOrientation;
    s.Libelle = ALibelle;
    return Creer(*Specialites, s);
  }

  model::shared::TXiOrientation* Orientations;
  model::shared::TXiOption* Options;
  model::shared::TXiNiveau* Niveaux;
  model::shared::TXiZone* Zones;
  model::shared::TXiEtablissement* Etablissements;
  model::assessment::TXiEleve* Eleves;
  TXiSecteurDActivite* Secteurs;
  TXiNature* Natures;
  TXiRelationOrientationNiveau* OrientationsNiveau;
  TXiSpecialite* Specialites;
  TXiCommentaireOrientation* Commentaires;
  TXiOrientationEleve* Voeux;
  TXiRelationOrientationEtablissement* OrientationsEtablissement;
  TXiRelationSpecialiteEtablissement* SpecialitesEtablissement;
  TXiRelationSpecialiteOption* SpecialitesOption;
  TXiRelationOptionEtablissement* OptionsEtablissement;
  TXiModeleOrientation* Modeles;

 private:
  String Numerote(const String& APrefixe) {
    const std::string n = std::to_string(++FNumero);
    return APrefixe + String(n.begin(), n.end());
  }
  Cardinal FNumero = 0;
};

}  // namespace model::schoollife::essai
