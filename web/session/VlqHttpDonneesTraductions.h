#pragma once
// The texts of the web client's scripts, sent once inside a space's page
// data: a "Traductions" category of string nodes named by the keys the
// scripts look up. Repeated names are lists read by position, so the order
// in which the nodes are made is part of the format. A dictionary key the
// language module lacks gives an empty text, and the node is still made.
// Class methods only; nothing is kept between calls. Main thread only.
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::session {

using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

class THttpTraductions {
 public:
  // The first "Traductions" child of ANoeud (made when missing) receives,
  // in order, the tabs, general, news, school-record, menu, competence,
  // internship and calendar texts, and the evaluation values for the
  // teacher, parent and student spaces.
  static void Global(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  // 64 "Onglet.Libelle" then 64 "Onglet.LibelleImpression", by tab genre.
  static void Onglets(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void General(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void Actualites(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void FicheScolaire(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void Menus(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void Competences(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void Stage(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void ICal(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void TypeEvaluation(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  // These two always make a "Traductions" of their own under ANoeud.
  static void FicheBrevet(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, TypeGenreEspace& AGenreEspace);
  static void AppreciationsBrevetParDiscipline(TNoeudXml ANoeud, TNoeudXml ANoeudParametres,
                                               TypeGenreEspace& AGenreEspace);
};

class THttpParametresDePublication {
 public:
  // "LienSiteQuorvel" and "Version" (the link title with each "%version"
  // replaced by the version text the program installs).
  static void AjouterVersion(TNoeudXml ANoeud);
};

}  // namespace web::session
