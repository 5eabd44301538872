#include "web/session/SvcWPage.h"

#include <charconv>
#include <iterator>
#include <optional>
#include <string>

#include "core/CryptageInternet.h"
#include "core/Type_MotDePasseCrypte.h"
#include "platform/Texte.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/FluxTexte.h"

namespace web::session {

using core::String;
using core::StringView;
using G = web::protocol::TypeGenreRessourceENTSvcW;

namespace {

// The ENT's random text: 16 characters, repeated after the first 16.
constexpr size_t kLongueurAlea = 16;

struct TypeOperation {
  const char16_t* Nom;
  G Ressource;
};
constexpr TypeOperation kOperations[] = {{u"GetPremierePageProfesseur", G::GRE_Professeur},
                                         {u"GetPremierePageParent", G::GRE_Parent},
                                         {u"GetPremierePageEleve", G::GRE_Eleve}};

String CreerJeton(G ARessource, StringView AIdentifiant, const TypeMarquageXiti& AMarquage) {
  switch (ARessource) {
    case G::GRE_Professeur:
      return CreerJetonProfesseurENT(AIdentifiant, AMarquage);
    case G::GRE_Parent:
      return CreerJetonResponsableENT(AIdentifiant, AMarquage);
    case G::GRE_Eleve:
      return CreerJetonEleveENT(AIdentifiant, AMarquage);
  }
  return {};
}

TConstructeurPageENT Constructeur(const TypePagesENT& APages, G ARessource) {
  switch (ARessource) {
    case G::GRE_Professeur:
      return APages.Professeur;
    case G::GRE_Parent:
      return APages.Parent;
    case G::GRE_Eleve:
      return APages.Eleve;
  }
  return nullptr;
}

}  // namespace

TypeMarquageXiti TParametresMarquageXITI::VersMarquage() const {
  TypeMarquageXiti m;
  m.ID_COLLECTIVITE = ID_COLLECTIVITE;
  m.ID_PROJET = ID_PROJET;
  m.ID_ETAB = ID_ETAB;
  m.ID_PLATEFORME = ID_PLATEFORME;
  m.ID_PERSO = ID_PERSO;
  m.ID_PROFIL = ID_PROFIL;
  return m;
}

bool IJqSvcWPageImpl::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IJqSvcWPage>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

String IJqSvcWPageImpl::GetPremierePageProfesseur(StringView AIdentifiant,
                                                  const TParametresMarquageXITI* AMarquageXITI) {
  return PremierePage(G::GRE_Professeur, AIdentifiant, AMarquageXITI);
}
String IJqSvcWPageImpl::GetPremierePageParent(StringView AIdentifiant, const TParametresMarquageXITI* AMarquageXITI) {
  return PremierePage(G::GRE_Parent, AIdentifiant, AMarquageXITI);
}
String IJqSvcWPageImpl::GetPremierePageEleve(StringView AIdentifiant, const TParametresMarquageXITI* AMarquageXITI) {
  return PremierePage(G::GRE_Eleve, AIdentifiant, AMarquageXITI);
}

String IJqSvcWPageImpl::PremierePage(G ARessource, StringView AIdentifiant,
                                     const TParametresMarquageXITI* AMarquageXITI) {
  using core::TCryptageInternet;
  const auto parametres = web::protocol::ObtenirGestionParametresENT();
  // The key of both ciphers; never written anywhere else.
  const String cle = parametres ? core::MotDePasseCrypteVersChaine(parametres->GetMotDePasseENT()) : String();
  // A text that fails the cipher's check reads as empty: an empty identifier.
  const String clair = TCryptageInternet::FluxDecrypteStringWebService(AIdentifiant, cle);
  String identifiant, alea;
  String resultat;
  if (!web::protocol::DesentrelacerCaracteres(clair, kLongueurAlea, identifiant, alea))
    resultat = u"Erreur Alea";
  else if (!parametres || !parametres->GetPublicationRessourceENT(ARessource))
    resultat = u"Erreur Publication";
  else
    resultat = CreerJeton(ARessource, identifiant, AMarquageXITI ? AMarquageXITI->VersMarquage() : ViderMarquageXiti());
  const TConstructeurPageENT construire = Constructeur(FPages, ARessource);
  const String page = construire ? construire(resultat, parametres ? parametres->GetIPProduit() : String(),
                                              parametres ? parametres->GetPortProduit() : String())
                                 : String();
  if (alea.empty()) alea = TCryptageInternet::GenererAleas(static_cast<core::Integer>(kLongueurAlea));
  return TCryptageInternet::FluxCrypteStringWebService(web::protocol::EntrelacerCaracteres(page, alea), cle);
}

bool TVlqSvcWConnexion::DoitEtreLogger() const {
  const auto parametres = web::protocol::ObtenirGestionParametresENT();
  return parametres && parametres->GetLogTotalWS();
}

String TVlqSvcWConnexion::GetVersion() const { return kVersionSvcWPage; }

std::unique_ptr<webserver::TSvcWConnexion> CreerConnexionSvcWPage() { return std::make_unique<TVlqSvcWConnexion>(); }

namespace {

// The marking's members by name; a member that is absent or not a number is 0.
std::optional<TParametresMarquageXITI> LireMarquageXITI(const webserver::TMessageSoap& AAppel) {
  const auto* membres = AAppel.MembresDe(u"AMarquageXITI");
  if (!membres) return std::nullopt;
  const auto entier = [](const String& AValeur) {
    const std::string t = platform::U8(AValeur);
    int32_t r = 0;
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), r);
    return erreur == std::errc() && fin == t.data() + t.size() ? r : 0;
  };
  TParametresMarquageXITI m;
  for (const auto& membre : *membres) {
    const String& nom = membre.first;
    if (nom == u"ID_COLLECTIVITE") m.ID_COLLECTIVITE = entier(membre.second);
    else if (nom == u"ID_PROJET") m.ID_PROJET = entier(membre.second);
    else if (nom == u"ID_ETAB") m.ID_ETAB = entier(membre.second);
    else if (nom == u"ID_PLATEFORME") m.ID_PLATEFORME = entier(membre.second);
    else if (nom == u"ID_PERSO") m.ID_PERSO = membre.second;
    else if (nom == u"ID_PROFIL") m.ID_PROFIL = entier(membre.second);
  }
  return m;
}

}  // namespace

webserver::TInvocateurSoap InvocateurSvcWPage(TypePagesENT APages) {
  return
      [APages](webserver::TSvcWConnexion&, const webserver::TMessageSoap& AAppel, webserver::TMessageSoap& AReponse) {
        for (const auto& operation : kOperations) {
          if (AAppel.Operation != operation.Nom) continue;
          const auto service = core::CreerRef<IJqSvcWPageImpl>(APages);
          const std::optional<TParametresMarquageXITI> marquage = LireMarquageXITI(AAppel);
          const TParametresMarquageXITI* m = marquage ? &*marquage : nullptr;
          String page;
          switch (operation.Ressource) {
            case G::GRE_Professeur:
              page = service->GetPremierePageProfesseur(AAppel.Parametre(u"AIdentifiant"), m);
              break;
            case G::GRE_Parent:
              page = service->GetPremierePageParent(AAppel.Parametre(u"AIdentifiant"), m);
              break;
            case G::GRE_Eleve:
              page = service->GetPremierePageEleve(AAppel.Parametre(u"AIdentifiant"), m);
              break;
          }
          AReponse.Ajouter(u"return", page);
          return;
        }
        throw webserver::EFauteSoap("Op\xC3\xA9ration inconnue : " + platform::U8(AAppel.Operation), u"soap:Client");
      };
}

String DocumentWSDLSvcWPage(StringView AHote) {
  const String ns = kEspaceNomsSvcWPage;
  const String port = kEspaceNomsPortPage;
  String messages, operations, liaisons;
  for (size_t rang = 0; rang < std::size(kOperations); ++rang) {
    const String nom = kOperations[rang].Nom;
    const String requete = nom + platform::U16(std::to_string(rang)) + u"Request";
    const String reponse = nom + platform::U16(std::to_string(rang)) + u"Response";
    messages += u"  <message name=\"" + requete +
                u"\">\r\n"
                u"    <part name=\"AIdentifiant\" type=\"xs:string\"/>\r\n"
                u"    <part name=\"AMarquageXITI\" type=\"ns1:TParametresMarquageXITI\"/>\r\n"
                u"  </message>\r\n"
                u"  <message name=\"" +
                reponse +
                u"\">\r\n"
                u"    <part name=\"return\" type=\"xs:string\"/>\r\n"
                u"  </message>\r\n";
    operations += u"    <operation name=\"" + nom + u"\">\r\n      <input message=\"tns:" + requete +
                  u"\"/>\r\n      <output message=\"tns:" + reponse + u"\"/>\r\n    </operation>\r\n";
    const String corps =
        u"<soap:body use=\"encoded\" encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\" "
        u"namespace=\"" +
        port + u"\"/>";
    liaisons += u"    <operation name=\"" + nom + u"\">\r\n      <soap:operation soapAction=\"" + port + u"#" + nom +
                u"\" style=\"rpc\"/>\r\n      <input>" + corps + u"</input>\r\n      <output>" + corps +
                u"</output>\r\n    </operation>\r\n";
  }
  String elements;
  for (const char16_t* champ : {u"ID_COLLECTIVITE", u"ID_PROJET", u"ID_ETAB", u"ID_PLATEFORME"})
    elements += u"          <xs:element name=\"" + String(champ) + u"\" type=\"xs:int\"/>\r\n";
  elements +=
      u"          <xs:element name=\"ID_PERSO\" type=\"xs:string\"/>\r\n"
      u"          <xs:element name=\"ID_PROFIL\" type=\"xs:int\"/>\r\n";
  return u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
         u"<definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
         u"name=\"IJqSvcWPageservice\" targetNamespace=\"" +
         ns + u"\" xmlns:tns=\"" + ns +
         u"\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
         u"xmlns:soapenc=\"http://schemas.xmlsoap.org/soap/encoding/\" xmlns:ns1=\"" +
         ns +
         u"\">\r\n"
         u"  <types>\r\n"
         u"    <xs:schema targetNamespace=\"" +
         ns + u"\" xmlns=\"" + ns +
         u"\">\r\n"
         u"      <xs:complexType name=\"TParametresMarquageXITI\">\r\n"
         u"        <xs:all>\r\n" +
         elements +
         u"        </xs:all>\r\n"
         u"      </xs:complexType>\r\n"
         u"    </xs:schema>\r\n"
         u"  </types>\r\n" +
         messages + u"  <portType name=\"IJqSvcWPage\">\r\n" + operations +
         u"  </portType>\r\n"
         u"  <binding name=\"IJqSvcWPagebinding\" type=\"tns:IJqSvcWPage\">\r\n"
         u"    <soap:binding style=\"rpc\" transport=\"http://schemas.xmlsoap.org/soap/http\"/>\r\n" +
         liaisons +
         u"  </binding>\r\n"
         u"  <service name=\"IJqSvcWPageservice\">\r\n"
         u"    <port name=\"IJqSvcWPagePort\" binding=\"tns:IJqSvcWPagebinding\">\r\n"
         u"      <soap:address location=\"" +
         String(AHote) +
         u"/IJqSvcWPage\"/>\r\n"
         u"    </port>\r\n"
         u"  </service>\r\n"
         u"</definitions>\r\n";
}

void EnregistrerDocumentWSDLSvcWPage() {
  webserver::TRessourceTexte::Enregistrer(kNomRessourceWsdlSvcWPage,
                                          platform::U8(DocumentWSDLSvcWPage(u"http://localhost")));
}

}  // namespace web::session
