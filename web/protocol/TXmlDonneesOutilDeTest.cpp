#include "web/protocol/TXmlDonneesOutilDeTest.h"

#include <fstream>

#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "web/protocol/CaptureDebug.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

namespace fs = std::filesystem;
using core::String;
using core::StringView;

namespace {

String Souche(core::Cardinal ASession, core::Cardinal ARequete) {
  return platform::U16(std::to_string(ASession) + "_" + std::to_string(ARequete));
}

std::optional<fs::path> SousRacine(StringView AChemin, StringView ANom) {
  const fs::path racine = RacineCaptureDebug();
  if (racine.empty()) return std::nullopt;
  return webserver::CheminSousRacine(racine, String(AChemin) + String(ANom));
}

}  // namespace

bool TXmlDonneesOutilDeTest::Sauver(StringView ADonnees, core::Cardinal ANumeroSession, core::Cardinal ANumeroRequete,
                                    StringView AChemin, bool AEstReponse) {
  const std::string masque = MasquerSecretsXml(ADonnees);
  if (masque.empty()) return false;
  const String souche = Souche(ANumeroSession, ANumeroRequete);
  const auto fichier = SousRacine(AChemin, souche + (AEstReponse ? u"__test_Reponse.xml" : u"__test.xml"));
  if (!fichier) return false;
  std::error_code ec;
  fs::create_directories(fichier->parent_path(), ec);
  fs::permissions(RacineCaptureDebug(), fs::perms::owner_all, fs::perm_options::replace, ec);
  std::string erreur;
  if (!platform::EcrireFichierAtomique(*fichier, masque, true, erreur)) return false;
  if (AEstReponse) return true;
  const auto liste = SousRacine(AChemin, u"test.txt");
  if (liste && fs::is_regular_file(*liste, ec)) std::ofstream(*liste, std::ios::app | std::ios::binary) << platform::U8(souche) << "\r\n";
  return true;
}

String TXmlDonneesOutilDeTest::LireFichier(core::Cardinal ANumeroSession, core::Cardinal ANumeroRequete,
                                           StringView AChemin) {
  const auto fichier = SousRacine(AChemin, Souche(ANumeroSession, ANumeroRequete) + u"__test.xml");
  if (!fichier) return {};
  std::ifstream f(*fichier, std::ios::binary);
  if (!f) return {};
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return platform::U16(octets);
}

}  // namespace web::protocol
