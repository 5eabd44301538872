#include "web/session/RessourcesGadgets.h"

#include <array>
#include <string>

#include "platform/Texte.h"

namespace web::session {

namespace {

using namespace std::string_view_literals;

// One transparent pixel: each image is a stand-in.
constexpr std::string_view kImage = "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1F\x15\xC4\x89\x00\x00\x00\x0B\x49\x44\x41\x54\x78\x9C\x63\x60\x00\x02\x00\x00\x05\x00\x01\x7A\x5E\xAB\x3F\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;

struct TRessource {
  std::string_view Nom;
  std::string_view Octets;
};

constexpr std::string_view kListe = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<fichiers>
  <fichier>
    <numero>Gadget_CahierDeTextes_Eleves</numero>
    <description>Gadgets_CahierDeTexte</description>
    <espace>Eleve</espace>
  </fichier>
  <fichier>
    <numero>Gadget_InfosDuJour_Eleves</numero>
    <description>Gadgets_InfosDuJour</description>
    <espace>Eleve</espace>
  </fichier>
</fichiers>
)XML";

constexpr std::string_view kManifeste = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Manifeste>
  <name>Nom gadget a definir</name>
  <namespace>Quorvel</namespace>
  <version>1.1.1</version>
  <author name="Quorvel">
    <info url="https://www.quorvel.fr" text="WWW.QUORVEL.FR"/>
    <logo src="images/LogoQuorvel.png"/>
  </author>
  <copyright></copyright>
  <description>Description gadget a definir</description>
  <icon src="images/LogoGadget.png"/>
  <hosts/>
</Manifeste>
)XML";

constexpr std::string_view kCahierDeTexte = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Gadget>
  <Manifeste>
    <name>Cahier de textes</name>
    <version>1.2.1</version>
    <description>Un acc&#232;s direct &#224; mes devoirs.</description>
    <icon src="images/LogoGadget.png"/>
    <PageHtmlPrincipale>Principal.html</PageHtmlPrincipale>
  </Manifeste>
  <Import>
    <Fichier src="PNG_LogoQuorvel" destination="images/LogoQuorvel.png"/>
    <Fichier src="PNG_LogoQuorvelPetit" destination="images/LogoQuorvelPetit.png"/>
    <Fichier src="PNG_Trombone" destination="images/Trombone.png"/>
    <Fichier src="PNG_LogoGadget" destination="images/LogoGadget.png"/>
    <Fichier src="PNG_FondPetit_Neige" destination="images/FondPetit_Neige.png"/>
    <Fichier src="PNG_FondGd_Neige" destination="images/FondGd_Neige.png"/>
    <Fichier src="PNG_FondPetit_Bleuet" destination="images/FondPetit_Bleuet.png"/>
    <Fichier src="PNG_FondGd_Bleuet" destination="images/FondGd_Bleuet.png"/>
    <Fichier src="PNG_FondPetit_Citron" destination="images/FondPetit_Citron.png"/>
    <Fichier src="PNG_FondGd_Citron" destination="images/FondGd_Citron.png"/>
    <Fichier src="PNG_FondPetit_Fraise" destination="images/FondPetit_Fraise.png"/>
    <Fichier src="PNG_FondGd_Fraise" destination="images/FondGd_Fraise.png"/>
    <Fichier src="PNG_FondPetit_Givre" destination="images/FondPetit_Givre.png"/>
    <Fichier src="PNG_FondGd_Givre" destination="images/FondGd_Givre.png"/>
    <Fichier src="PNG_FondPetit_Mandarine" destination="images/FondPetit_Mandarine.png"/>
    <Fichier src="PNG_FondGd_Mandarine" destination="images/FondGd_Mandarine.png"/>
    <Fichier src="PNG_FondPetit_Menthe" destination="images/FondPetit_Menthe.png"/>
    <Fichier src="PNG_FondGd_Menthe" destination="images/FondGd_Menthe.png"/>
    <Fichier src="PNG_FondPetit_Violette" destination="images/FondPetit_Violette.png"/>
    <Fichier src="PNG_FondGd_Violette" destination="images/FondGd_Violette.png"/>
  </Import>
  <Html>
    <Nom>Principal.html</Nom>
    <Titre>Liste des devoirs &#224; faire</Titre>
    <MethodeDemarrage>Start</MethodeDemarrage>
    <ClassBody>Body Fond Texte10 SansMain</ClassBody>
    <Import>
      <Fichier src="CSS_Texte" destination="css/Texte.css"/>
      <Fichier src="CSS_Styles" destination="css/Styles.css"/>
      <Fichier src="CSS_Espace" destination="css/Espace.css"/>
      <Fichier src="CSS_Alignements" destination="css/Alignements.css"/>
      <Fichier src="CSS_Curseur" destination="css/Curseur.css"/>
      <Fichier src="CSS_DiversStyles" destination="css/DiversStyles.css"/>
      <Fichier src="CSS_Devoirs" destination="css/Devoirs.css"/>
      <Fichier src="JS_Traductions" destination="js/Traductions.js"/>
      <Fichier src="JS_Parametres" destination="js/Parametres.js"/>
      <Fichier src="JS_Options" destination="js/Options.js"/>
      <Fichier src="JS_Enumere_Event" destination="js/Enumere_Event.js"/>
      <Fichier src="JS_ObjetNavigateur" destination="js/ObjetNavigateur.js"/>
      <Fichier src="JS_Enumere_Type" destination="js/Enumere_Type.js"/>
      <Fichier src="JS_ObjetXML" destination="js/ObjetXML.js"/>
      <Fichier src="JS_ObjetDate" destination="js/ObjetDate.js"/>
      <Fichier src="JS_ObjetChaine" destination="js/ObjetChaine.js"/>
      <Fichier src="JS_ObjetListeElements" destination="js/ObjetListeElements.js"/>
      <Fichier src="JS_DiversScript" destination="js/DiversScript.js"/>
      <Fichier src="JS_Communication" destination="js/Communication.js"/>
      <Fichier src="JS_Ajax" destination="js/Ajax.js"/>
      <Fichier src="JS_Affichage" destination="js/Affichage.js"/>
      <Fichier src="JS_Main" destination="js/Main.js"/>
    </Import>
  </Html>
  <Html>
    <Nom>flyout.html</Nom>
    <Titre>Fen&#234;tre volante</Titre>
    <MethodeDemarrage>Start</MethodeDemarrage>
    <ClassBody>Body</ClassBody>
    <Import>
      <Fichier src="CSS_Texte" destination="css/Texte.css"/>
      <Fichier src="CSS_Styles" destination="css/Styles.css"/>
      <Fichier src="CSS_Espace" destination="css/Espace.css"/>
      <Fichier src="CSS_Alignements" destination="css/Alignements.css"/>
      <Fichier src="CSS_Curseur" destination="css/Curseur.css"/>
      <Fichier src="JS_ObjetChaine" destination="js/ObjetChaine.js"/>
      <Fichier src="JS_Enumere_Event" destination="js/Enumere_Event.js"/>
      <Fichier src="JS_ObjetNavigateur" destination="js/ObjetNavigateur.js"/>
      <Fichier src="CSS_DiversStyles" destination="css/DiversStyles.css"/>
      <Fichier src="CSS_Flyout" destination="css/Flyout.css"/>
      <Fichier src="JS_DiversScript" destination="js/DiversScript.js"/>
      <Fichier src="JS_Affichage" destination="js/Affichage.js"/>
    </Import>
  </Html>
  <Html>
    <Nom>settings.html</Nom>
    <Titre>Options</Titre>
    <MethodeDemarrage>StartOptions</MethodeDemarrage>
    <ClassBody>Body</ClassBody>
    <Import>
      <Fichier src="CSS_Texte" destination="css/Texte.css"/>
      <Fichier src="CSS_Styles" destination="css/Styles.css"/>
      <Fichier src="CSS_Espace" destination="css/Espace.css"/>
      <Fichier src="CSS_Alignements" destination="css/Alignements.css"/>
      <Fichier src="CSS_Curseur" destination="css/Curseur.css"/>
      <Fichier src="CSS_DiversStyles" destination="css/DiversStyles.css"/>
      <Fichier src="CSS_Options" destination="css/Options.css"/>
      <Fichier src="JS_Traductions" destination="js/Traductions.js"/>
      <Fichier src="JS_Options" destination="js/Options.js"/>
    </Import>
  </Html>
</Gadget>
)XML";

constexpr std::string_view kInfosDuJour = R"XML(<?xml version="1.0" encoding="UTF-8"?>
<Gadget>
  <Manifeste>
    <name>Infos du jour</name>
    <version>1.0.0</version>
    <description>Les informations du jour.</description>
    <icon src="images/LogoGadget.png"/>
    <PageHtmlPrincipale>Principal.html</PageHtmlPrincipale>
  </Manifeste>
  <Import>
    <Fichier src="Produits/Gadgets/images/LogoGadget.png" destination="images/LogoGadget.png"/>
  </Import>
  <Html>
    <Nom>Principal.html</Nom>
    <Titre>Infos du jour</Titre>
    <MethodeDemarrage>Start</MethodeDemarrage>
    <ClassBody>Body</ClassBody>
    <Import>
      <Fichier src="Librairies/Script/ObjetChaine.js" destination="js/ObjetChaine.js"/>
      <Fichier src="Produits/Gadgets/css/Texte.css" destination="css/Texte.css"/>
    </Import>
  </Html>
</Gadget>
)XML";

constexpr std::array kRessources = {
    TRessource{"ListeFichiersInstallGadgets", kListe},
    TRessource{"ManifesteDefault", kManifeste},
    TRessource{"Gadgets_CahierDeTexte", kCahierDeTexte},
    TRessource{"Gadgets_InfosDuJour", kInfosDuJour},
    TRessource{"PNG_LogoQuorvel", kImage},
    TRessource{"PNG_LogoQuorvelPetit", kImage},
    TRessource{"PNG_Trombone", kImage},
    TRessource{"PNG_LogoGadget", kImage},
    TRessource{"PNG_FondPetit_Neige", kImage},
    TRessource{"PNG_FondGd_Neige", kImage},
    TRessource{"PNG_FondPetit_Bleuet", kImage},
    TRessource{"PNG_FondGd_Bleuet", kImage},
    TRessource{"PNG_FondPetit_Citron", kImage},
    TRessource{"PNG_FondGd_Citron", kImage},
    TRessource{"PNG_FondPetit_Fraise", kImage},
    TRessource{"PNG_FondGd_Fraise", kImage},
    TRessource{"PNG_FondPetit_Givre", kImage},
    TRessource{"PNG_FondGd_Givre", kImage},
    TRessource{"PNG_FondPetit_Mandarine", kImage},
    TRessource{"PNG_FondGd_Mandarine", kImage},
    TRessource{"PNG_FondPetit_Menthe", kImage},
    TRessource{"PNG_FondGd_Menthe", kImage},
    TRessource{"PNG_FondPetit_Violette", kImage},
    TRessource{"PNG_FondGd_Violette", kImage},
    TRessource{"CSS_Alignements", "/* css/Alignements.css: stand-in */\n"sv},
    TRessource{"CSS_Curseur", "/* css/Curseur.css: stand-in */\n"sv},
    TRessource{"CSS_Devoirs", "/* css/Devoirs.css: stand-in */\n"sv},
    TRessource{"CSS_DiversStyles", "/* css/DiversStyles.css: stand-in */\n"sv},
    TRessource{"CSS_Espace", "/* css/Espace.css: stand-in */\n"sv},
    TRessource{"CSS_Flyout", "/* css/Flyout.css: stand-in */\n"sv},
    TRessource{"CSS_Options", "/* css/Options.css: stand-in */\n"sv},
    TRessource{"CSS_Styles", "/* css/Styles.css: stand-in */\n"sv},
    TRessource{"CSS_Texte", "/* css/Texte.css: stand-in */\n"sv},
    TRessource{"JS_Affichage", "// js/Affichage.js: stand-in\n"sv},
    TRessource{"JS_Ajax", "// js/Ajax.js: stand-in\n"sv},
    TRessource{"JS_Communication", "// js/Communication.js: stand-in\n"sv},
    TRessource{"JS_DiversScript", "// js/DiversScript.js: stand-in\n"sv},
    TRessource{"JS_Enumere_Event", "// js/Enumere_Event.js: stand-in\n"sv},
    TRessource{"JS_Enumere_Type", "// js/Enumere_Type.js: stand-in\n"sv},
    TRessource{"JS_Main", "// js/Main.js: stand-in\n"sv},
    TRessource{"JS_ObjetChaine", "// js/ObjetChaine.js: stand-in\n"sv},
    TRessource{"JS_ObjetDate", "// js/ObjetDate.js: stand-in\n"sv},
    TRessource{"JS_ObjetListeElements", "// js/ObjetListeElements.js: stand-in\n"sv},
    TRessource{"JS_ObjetNavigateur", "// js/ObjetNavigateur.js: stand-in\n"sv},
    TRessource{"JS_ObjetXML", "// js/ObjetXML.js: stand-in\n"sv},
    TRessource{"JS_Options", "// js/Options.js: stand-in\n"sv},
    TRessource{"JS_Parametres", "// js/Parametres.js: stand-in\n"sv},
    TRessource{"JS_Traductions", "// js/Traductions.js: stand-in\n"sv},
};

}  // namespace

std::optional<std::string_view> RessourceGadget(core::StringView ANom) {
  const std::string nom = platform::U8(ANom);
  for (const TRessource& r : kRessources)
    if (r.Nom == nom) return r.Octets;
  return std::nullopt;
}

}  // namespace web::session
