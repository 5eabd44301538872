#include "linkmanager/HttpDeclarationsFichiersEspaces.h"

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/Texte.h"
#include "serverlink/DeclarationsWWWROOT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"

namespace linkmanager {

namespace {
struct TypeNomEspace {
  const char16_t* Nom;
  TypeGenreEspace Genre;
};
constexpr std::array<TypeNomEspace, 10> kNomsEspaces{{
    {u"Commun", TypeGenreEspace::Espace_Commun},
    {u"Professeur", TypeGenreEspace::Espace_Professeur},
    {u"Parent", TypeGenreEspace::Espace_Parent},
    {u"Eleve", TypeGenreEspace::Espace_Eleve},
    {u"Entreprise", TypeGenreEspace::Espace_Entreprise},
    {u"Academie", TypeGenreEspace::Espace_Academie},
    {u"MobileEleve", TypeGenreEspace::Mobile_Eleve},
    {u"MobileParent", TypeGenreEspace::Mobile_Parent},
    {u"MobileProfesseur", TypeGenreEspace::Mobile_Professeur},
    {u"Etablissement", TypeGenreEspace::Espace_Etablissement},
}};

// The table's sizes are decimal; anything else is a build fault, reported as
// the parser's conversion error.
core::Integer EntierDe(const core::String& ATexte) {
  if (ATexte.empty() || ATexte.size() > 10) throw std::invalid_argument("'" + platform::U8(ATexte) + "' is not a valid integer value");
  long long v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') throw std::invalid_argument("'" + platform::U8(ATexte) + "' is not a valid integer value");
    v = v * 10 + (c - u'0');
  }
  if (v > 0x7FFFFFFF) throw std::invalid_argument("'" + platform::U8(ATexte) + "' is not a valid integer value");
  return static_cast<core::Integer>(v);
}
}  // namespace

TypeGenreEspace THttpDeclarationsFichiersEspaces::NomToGenreEspace(core::StringView ANom) {
  for (const auto& e : kNomsEspaces)
    if (ANom == e.Nom) return e.Genre;
  return TypeGenreEspace::Espace_Commun;
}

core::String THttpDeclarationsFichiersEspaces::GenreEspaceToNom(TypeGenreEspace AGenre) {
  for (const auto& e : kNomsEspaces)
    if (e.Genre == AGenre) return e.Nom;
  return u"Commun";
}

TypeGenresEspace THttpDeclarationsFichiersEspaces::GenresEspaceDeListe(core::StringView AListe) {
  const core::String liste = u";" + core::String(AListe);
  TypeGenresEspace r;
  for (int g = 0; g <= 13; ++g) {
    const auto genre = static_cast<TypeGenreEspace>(g);
    if (liste.find(u";" + GenreEspaceToNom(genre)) != core::String::npos) r.Inclure(genre);
  }
  return r;
}

core::Integer THttpDeclarationsFichiersEspaces::LireDeclarationsWWWROOT(webserver::TKxServeurHttp& AServeur,
                                                                         bool ADebug,
                                                                         const std::filesystem::path& ADossierProgramme) {
  auto table = std::make_unique<serverlink::TypeTableDeclarationsWWWROOT>();
  serverlink::CopierDeclarationsWWWROOT(*table);
  if (ADebug) return LireDeclarations(AServeur, u"wwwroot\\espace\\Declaration\\main.xml", ADossierProgramme);
  AServeur.ListeChemins.Add(ADossierProgramme / "wwwroot");
  core::Integer declares = 0;
  for (const auto& d : *table) {
    const core::Integer taille = EntierDe(d.Taille);
    AServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<webserver::TInfosPublicationFichierEspaces>(
        d.CheminVersionne, u"", taille, d.CheckSum, ++AServeur.FNumeroDeclaration, d.Media, d.Progression,
        GenresEspaceDeListe(d.Espaces)));
    ++declares;
  }
  return declares;
}

}  // namespace linkmanager
