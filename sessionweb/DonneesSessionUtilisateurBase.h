#pragma once
// What the user session reads of the current base: the rows behind a
// request's "N" through the entity bindings, the children a guardian sees in
// the parents' space, the published tabs and the users' names.
//
// A company request may name only the tutor's own interns. The
// inspected-teacher relations are not stored yet: until they are, an
// inspector request naming a teacher is refused, never let through. Main
// thread only.
#include "webclient/Objet_SessionutilisateurXML.h"

namespace sessionweb {

class TDonneesSessionUtilisateurBase : public webclient::IDonneesSessionUtilisateur {
 public:
  core::Cardinal NumeroDeNoeud(webclient::TypeGenreIndividu AGenre, webclient::TNoeudXml ANoeud) override;
  core::Cardinal IdentDeNumero(webclient::TypeGenreIndividu AGenre, core::Cardinal ANumero) override;
  bool EstEleveDuResponsable(core::Cardinal AResponsable, core::Cardinal AEleve) override;
  bool EstStagiaireDuMaitreDeStage(core::Cardinal AMaitreDeStage, core::Cardinal AEleve) override;
  bool EstProfesseurInspecte(core::Cardinal AInspecteur, core::Cardinal AProfesseur) override;
  bool OngletPublie(webclient::TypeGenreEspace AGenreEspace, webclient::TypeGenreOngletInternet AOnglet) override;
  core::String NomUtilisateur(webclient::TypeGenreEspace AGenreEspace, core::Cardinal ANumero) override;
};

}  // namespace sessionweb
