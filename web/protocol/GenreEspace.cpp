#include "web/protocol/GenreEspace.h"

#include "core/Traduction.h"

namespace web::protocol {

using E = TypeGenreEspace;

TypeGenreEspace EspaceMobileCorrespondant(TypeGenreEspace AGenre) {
  switch (AGenre) {
    case E::Espace_Commun: return E::Mobile_Commun;
    case E::Espace_Professeur: return E::Mobile_Professeur;
    case E::Espace_Parent: return E::Mobile_Parent;
    case E::Espace_Eleve: return E::Mobile_Eleve;
    default: return AGenre;
  }
}

bool EstEspaceMobile(TypeGenreEspace AGenre) { return AGenre >= E::Mobile_Eleve && AGenre <= E::Mobile_Commun; }

namespace {
constexpr E kEspacesParRang[] = {E::Espace_Professeur, E::Espace_Etablissement, E::Espace_Parent,
                                 E::Espace_Eleve,      E::Espace_Entreprise,    E::Espace_Academie};
}  // namespace

TypeGenreEspace EspaceDeRang(core::Integer ARang) {
  if (ARang < 1 || ARang > NombreEspaces()) return E::Espace_Commun;
  return kEspacesParRang[ARang - 1];
}

core::Integer NombreEspaces() { return static_cast<core::Integer>(std::size(kEspacesParRang)); }

core::String LibelleEspace(TypeGenreEspace AGenre, bool AAvecPrefixe) {
  const char16_t* cle = nullptr;
  switch (AGenre) {
    case E::Espace_Professeur: cle = u"VlqConst.Espace.Professeur"; break;
    case E::Espace_Parent: cle = u"VlqConst.Espace.Parents"; break;
    case E::Espace_Eleve: cle = u"VlqConst.Espace.Eleves"; break;
    case E::Espace_Entreprise: cle = u"VlqConst.Espace.Entreprise"; break;
    case E::Espace_Academie: cle = u"VlqConst.Espace.Academie"; break;
    case E::Espace_Etablissement: cle = u"VlqConst.Espace.Etablissement"; break;
    default: return {};
  }
  return (AAvecPrefixe ? core::Traduire(u"VlqConst.Espace") : core::String()) + u" " + core::Traduire(cle);
}

core::String PageDEspace(TypeGenreEspace AGenre) {
  switch (AGenre) {
    case E::Espace_Professeur: return u"professeur.html";
    case E::Espace_Parent: return u"parent.html";
    case E::Espace_Eleve: return u"eleve.html";
    case E::Espace_Entreprise: return u"entreprise.html";
    case E::Espace_Academie: return u"academie.html";
    case E::Espace_Etablissement: return u"viescolaire.html";
    default: return {};
  }
}

}  // namespace web::protocol
