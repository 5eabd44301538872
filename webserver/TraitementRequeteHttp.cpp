#include "webserver/TraitementRequeteHttp.h"

#include <fstream>

#include "platform/Texte.h"
#include "webserver/HttpOutils.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TypesMIME.h"

namespace webserver {

using core::String;

bool TTraitementRequeteHttp::Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) {
  if (FPlages.EstVide()) return true;
  if (FPlages.Contient(AConnexion.GetPeerAddr())) return true;
  // GetAdresseClient only differs from the peer when the peer is a trusted proxy.
  if (AConnexion.PairEstProxyDeConfiance() && FPlages.Contient(AConnexion.GetAdresseClient())) return true;
  AReponse.Forbidden();
  return false;
}

void TTraitementRequeteHttp::ComposerPageMessage(TReponseHttp& AReponse, core::StringView ATitre,
                                                 core::StringView AMessage) {
  AReponse.TypeMime = TTypesMIME::C_TextHtml();
  AReponse.Corps = String(ATitre) + u"<BR>" + String(AMessage);
}

bool TTraitementRequeteHttp::VerifierEtComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre,
                                                       TReponseHttp& AReponse) {
  if (!Verifier(AConnexion, AReponse)) return false;
  ComposerReponse(AConnexion, AParametre, AReponse);
  return true;
}

TFiltrePrefixe::TFiltrePrefixe(core::StringView APrefixe) : FPrefixe(MinusculeAscii(APrefixe)) {}

bool ChargerFichierDansReponse(const std::filesystem::path& AFichier, TReponseHttp& AReponse) {
  std::ifstream f(AFichier, std::ios::binary);
  if (!f) return false;
  auto flux = std::make_unique<core::TMemoryStream>();
  std::error_code ec;
  const auto taille = std::filesystem::file_size(AFichier, ec);
  if (ec) return false;
  flux->Donnees().resize(static_cast<size_t>(taille));
  f.read(reinterpret_cast<char*>(flux->Donnees().data()), static_cast<std::streamsize>(taille));
  if (static_cast<uintmax_t>(f.gcount()) != taille) return false;
  AReponse.Statut = 200;
  AReponse.CorpsStream = std::move(flux);
  AReponse.TypeMime = TTypesMIME::DepuisExtension(platform::U16(AFichier.extension().string()));
  AReponse.Compressible = TTypesMIME::EstCompressible(AReponse.TypeMime);
  return true;
}

void TTraitementRequeteFichier::ComposerReponse(TKxConnexionHttp& AConnexion, bool, TReponseHttp& AReponse) {
  String chemin = AConnexion.FPath;
  if (chemin.empty() || chemin.back() == u'/') chemin += u"index.html";
  const auto fichier = AConnexion.Serveur().ListeChemins.Chercher(chemin);
  if (!fichier || !ChargerFichierDansReponse(*fichier, AReponse)) AReponse.NotFound();
}

}  // namespace webserver
