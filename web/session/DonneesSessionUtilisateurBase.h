#pragma once
// What the user session reads of the current base: the rows behind a
// request's "N" through the entity bindings, the children a guardian sees in
// the parents' space, the published tabs and the users' names.
//
// A company request may name only the tutor's own interns. The
// inspected-teacher relations are not stored yet: until they are, an
// inspector request naming a teacher is refused, never let through. Main
// thread only.
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::session {

class TDonneesSessionUtilisateurBase : public web::protocol::IDonneesSessionUtilisateur {
 public:
  core::Cardinal NumeroDeNoeud(web::protocol::TypeGenreIndividu AGenre, web::protocol::TNoeudXml ANoeud) override;
  core::Cardinal IdentDeNumero(web::protocol::TypeGenreIndividu AGenre, core::Cardinal ANumero) override;
  bool EstEleveDuResponsable(core::Cardinal AResponsable, core::Cardinal AEleve) override;
  bool EstStagiaireDuMaitreDeStage(core::Cardinal AMaitreDeStage, core::Cardinal AEleve) override;
  bool EstProfesseurInspecte(core::Cardinal AInspecteur, core::Cardinal AProfesseur) override;
  bool OngletPublie(web::protocol::TypeGenreEspace AGenreEspace, web::protocol::TypeGenreOngletInternet AOnglet) override;
  core::String NomUtilisateur(web::protocol::TypeGenreEspace AGenreEspace, core::Cardinal ANumero) override;
};

}  // namespace web::session
