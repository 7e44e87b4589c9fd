"""county-service as a program, spoken to by a client that shares nothing with the game's."""

import hashlib
import hmac
import json
import os
import subprocess
import unittest
import urllib.error
import urllib.request
from pathlib import Path

PROGRAM = Path(os.environ.get("COUNTY_BIN", Path(__file__).parents[2] / "build/dev/bin")) / "county-service"
KEY = "a test key"


class ServiceTest(unittest.TestCase):
    def setUp(self):
        service = subprocess.Popen([PROGRAM, "--port", "0", "--user", "ana:a:b", "--user", "ben:b"],
                                   env={**os.environ, "COUNTY_API_KEY": KEY}, stdout=subprocess.PIPE, text=True)
        self.addCleanup(service.communicate)
        self.addCleanup(service.terminate)
        self.url = service.stdout.readline().split()[-1]

    def post(self, path, body=b"\0"):
        """The reply, or the status of a refusal."""
        request = urllib.request.Request(self.url + path, body, {"Content-Type": "application/json"})
        try:
            with urllib.request.build_opener(urllib.request.ProxyHandler({})).open(request) as reply:
                return json.loads(reply.read() or "null")
        except urllib.error.HTTPError as refusal:
            return refusal.code

    def call(self, sessid, method, key=KEY, **arguments):
        signature = hmac.new(key.encode(), f"1;test;abcdef;{method}".encode(), hashlib.sha256).hexdigest()
        frame = {"hash": signature, "domain_name": "test", "domain_time_stamp": "1", "nonce": "abcdef", "sessid": sessid}
        return self.post("/services/rest/service_" + method.replace(".", "/"), json.dumps(frame | arguments).encode())

    def connect(self):
        return self.post("/services/rest/service_system/connect")["sessid"]

    def log_in(self, name, password):
        return self.call(self.connect(), "user.login", username=name, password=password)["sessid"]

    def test_checks_signatures_and_sessions(self):
        ana = self.log_in("ana", "a:b")
        self.assertEqual(self.call(ana, "tracking.startGame", key="another key"), 401)
        self.assertEqual(self.call("made up", "tracking.startGame"), 401)
        self.assertEqual(self.call(self.connect(), "tracking.startGame"), 401)
        self.assertEqual(self.call(ana, "tracking.heartbeat", psid="soon"), 400)
        self.assertIs(self.call(ana, "user.logout"), True)
        self.assertEqual(self.call(ana, "tracking.startGame"), 401)

    def test_gives_a_user_only_their_own_saves(self):
        ana, ben = self.log_in("ana", "a:b"), self.log_in("ben", "b")
        psid = str(self.call(ana, "tracking.startGame")["psid"])
        self.call(ana, "tracking.saveState", psid=psid, state={"data": "Ana's"})
        gsid = str(self.call(ana, "tracking.listSaves", uid="1")[0]["gsid"])

        self.assertEqual(self.call(ben, "tracking.listSaves", uid="1"), 403)
        self.assertEqual(self.call(ben, "tracking.resumeGame", gsid=gsid), 403)
        self.assertEqual(self.call(ben, "tracking.saveState", psid=psid, state={"data": "Ben's"}), 403)
        self.assertEqual(self.call(ana, "tracking.resumeGame", gsid=gsid)["state"]["data"]["data"], "Ana's")

    def test_takes_its_faults_from_another_process(self):
        ana = self.log_in("ana", "a:b")
        self.post("/fault?method=tracking.listSaves&kind=Refuse")
        self.assertEqual(self.call(ana, "tracking.listSaves", uid="1"), 503)
        self.post("/fault?kind=None")
        self.assertEqual(self.call(ana, "tracking.listSaves", uid="1"), [])
