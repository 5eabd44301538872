#include "basefiles/GestionnaireFichiersPubliesRozozUva.h"

#include <charconv>

#include "app/ConfigurationFichierExterne.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/HttpFichiers.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"

namespace basefiles {

namespace {

namespace ms = model::shared;
using C = app::TConfigurationFichierExterneVlq;

constexpr Cardinal kGenresPublies[] = {app::kGenreDocumentJoint, app::kGenreInternetCategorie,
                                       app::kGenreDocJointEtablissement};

// The first component of the kind's sub-folder ("DocJoint\<base>").
String PremierDossier(const String& ASousRepertoire) { return ASousRepertoire.substr(0, ASousRepertoire.find(u'\\')); }

}  // namespace

String DossierPublicationGenre(Cardinal AGenre) {
  switch (AGenre) {
    case app::kGenreDocumentJoint: return PremierDossier(C::GetSousRepertoireDocumentJoint(0));
    case app::kGenreInternetCategorie: return PremierDossier(C::GetSousRepertoireInternetCategorie(0));
    case app::kGenreDocJointEtablissement: return PremierDossier(C::GetSousRepertoireDocJointEtablissement(0));
    default: return {};
  }
}

void TGestionnaireFichiersPubliesRozozUva::DemarrerSynchronisation(objectdb::TNetBase&, ms::TXiFichierExterne* ATable) {
  FTable = ATable;
}

void TGestionnaireFichiersPubliesRozozUva::StopperSynchronisation() { FTable = nullptr; }

bool TGestionnaireFichiersPubliesRozozUva::GenrePublie(Cardinal AGenre) const {
  const auto* c = dynamic_cast<const ms::IConfigurationServiceFichierExterne*>(FTable->Configuration());
  if (!c) return false;
  for (const auto& g : c->GenresFichierExterne())
    if (g.Genre == AGenre) return (g.Options & ms::IConfigurationServiceFichierExterne::kAPublier) != 0;
  return false;
}

std::optional<TypeInfosPublicationFichierExterne>
TGestionnaireFichiersPubliesRozozUva::GetInfosPublicationFichierExterne(Cardinal ANumero) const {
  if (!FTable || ANumero == 0) return std::nullopt;
  const ms::TypeFichierExterne* f = FTable->Lire(ANumero);
  if (!f || !GenrePublie(f->Genre)) return std::nullopt;
  const String dossier = DossierPublicationGenre(f->Genre);
  const String nom = FTable->NomFichier(ANumero);
  if (dossier.empty() || nom.empty()) return std::nullopt;
  return TypeInfosPublicationFichierExterne{dossier + u"/" + platform::U16(std::to_string(f->Ident)) + u"/" + nom,
                                            ANumero};
}

String TGestionnaireFichiersPubliesRozozUva::GetUrlFichierExterne(Cardinal ANumero) {
  const auto infos = GetInfosPublicationFichierExterne(ANumero);
  return infos ? infos->FUrl : String();
}

Cardinal TGestionnaireFichiersPubliesRozozUva::FichierDeChemin(StringView AChemin) const {
  if (!FTable) return 0;
  StringView chemin = AChemin.substr(0, AChemin.find(u'?'));
  if (chemin.starts_with(u'/')) chemin.remove_prefix(1);
  const size_t a = chemin.find(u'/');
  const size_t b = a == StringView::npos ? a : chemin.find(u'/', a + 1);
  if (b == StringView::npos) return 0;
  const std::string ident = platform::U8(chemin.substr(a + 1, b - a - 1));
  Cardinal valeur = 0;
  const auto [fin, erreur] = std::from_chars(ident.data(), ident.data() + ident.size(), valeur);
  if (erreur != std::errc() || fin != ident.data() + ident.size() || valeur == 0) return 0;
  const Cardinal n = FTable->IdentEnNumero(valeur);
  const auto infos = GetInfosPublicationFichierExterne(n);
  // The whole address, case ignored: the session's filter lowers it.
  if (!infos || webserver::MinusculeAscii(infos->FUrl) != webserver::MinusculeAscii(chemin)) return 0;
  return n;
}

std::optional<webserver::TFichierLu> TGestionnaireFichiersPubliesRozozUva::LireFichierPublie(Cardinal ANumero) const {
  if (!FTable) return std::nullopt;
  const ms::TypeFichierExterne* f = FTable->Lire(ANumero);
  const auto chemin = f ? FTable->CheminFichier(ANumero) : std::nullopt;
  if (!chemin) return std::nullopt;
  webserver::TFichierLu r;
  if (platform::LireFichierSousRacine(chemin->parent_path(), chemin->filename().string(), &r.Contenu, r.Infos) !=
      platform::ResultatFichierHttp::Ok)
    return std::nullopt;
  // The bytes checked are the bytes served: a copy still downloading or
  // out of date is not.
  if (static_cast<core::Int64>(r.Contenu.size()) != f->Taille ||
      ms::TXiFichierExterne::ChecksumDe(r.Contenu) != f->Checksum)
    return std::nullopt;
  r.Chemin = *chemin;
  r.Taille = r.Contenu.size();
  r.Date = r.Infos.DateNs;
  return r;
}

bool TTraitementRequeteFichierExternePublie::Verifier(webserver::TKxConnexionHttp& AConnexion,
                                                      webserver::TReponseHttp& AReponse) {
  return webserver::VerifierMethodeGetOuHead(AConnexion, AReponse) &&
         webserver::TTraitementRequeteHttp::Verifier(AConnexion, AReponse);
}

void TTraitementRequeteFichierExternePublie::ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool,
                                                             webserver::TReponseHttp& AReponse) {
  const Cardinal n = FGestionnaire->FichierDeChemin(AConnexion.FPath);
  auto fichier = n ? FGestionnaire->LireFichierPublie(n) : std::nullopt;
  if (!fichier) return AReponse.NotFound();
  webserver::RemplirReponseFichier(std::move(*fichier), AReponse);
  webserver::RepondreNonModifie(AConnexion, AReponse);
}

void TGestionnaireFichiersPubliesRozozUva::InstallerSurServeur(
    const std::shared_ptr<TGestionnaireFichiersPubliesRozozUva>& AGestionnaire, webserver::TKxServeurHttp& AServeur) {
  const auto traitement = std::make_shared<TTraitementRequeteFichierExternePublie>(AGestionnaire);
  for (const Cardinal genre : kGenresPublies)
    AServeur.Aiguilleur().Filtrer(std::make_unique<webserver::TFiltrePrefixe>(
                                      u"/" + webserver::MinusculeAscii(DossierPublicationGenre(genre)) + u"/"),
                                  traitement);
}

void TGestionnaireFichiersPubliesRozozUva::Installer(
    const std::shared_ptr<TGestionnaireFichiersPubliesRozozUva>& AGestionnaire) {
  const std::weak_ptr<TGestionnaireFichiersPubliesRozozUva> g = AGestionnaire;
  SynchronisationFichiersPublies() = {[g](objectdb::TNetBase& ABase, ms::TXiFichierExterne* ATable) {
                                        if (const auto p = g.lock()) p->DemarrerSynchronisation(ABase, ATable);
                                      },
                                      [g] {
                                        if (const auto p = g.lock()) p->StopperSynchronisation();
                                      }};
}

void TGestionnaireFichiersPubliesRozozUva::Desinstaller() { SynchronisationFichiersPublies() = {}; }

}  // namespace basefiles
